/*
 * Shows `forceUpdate` and `minimumVersion` in the debugger, and adds a button for each configured
 * store link.
 */
#include "sdk/player_services/update_gate/mandorin_debugger.h"

#include <limits>

#include "engine/io/device.h"

namespace morvane::sdk {

void MandorinDebugger::InitializeRequiredParameters() {
  // Counting up from the smallest int keeps the two numbers below near the bottom of the range,
  // with `forceUpdate` one before `minimumVersion`.
  constexpr int kFirst = std::numeric_limits<int>::min();
  ModuleDebugger::InitializeRequiredParameters();
  AddRequiredView("forceUpdate", [] { return Mandorin::Config().forceUpdate; }, nullptr, kFirst + 5);
  AddRequiredView("minimumVersion", [] { return Mandorin::Config().minimumVersion; }, nullptr, kFirst + 6);
}

void MandorinDebugger::InitializeOptionalParameters() {
  AddOptionalButton("Open AppStore", [] { Device::OpenUrl(Mandorin::Config().appStoreLink); });
  AddOptionalButton("Open PlayStore", [] { Device::OpenUrl(Mandorin::Config().playStoreLink); });
}

}  // namespace morvane::sdk
