/*
 * Adds a readiness row for each registered service and buttons that log the default and the cached
 * variables.
 */
#include "sdk/privacy_analytics_config/remote_config/nimbrel_debugger.h"

#include "sdk/foundation/secure_store/cofferly.h"
#include "sdk/privacy_analytics_config/remote_config/nimbrel_utility.h"

namespace morvane::sdk {
namespace {

// A template, because the two callers pass different containers. None is logged as "null", since
// `TextOf` would make it look like an empty text.
template <class Entries>
void LogVariables(const Entries& entries) {
  for (const auto& [key, value] : entries)
    Nimbrel::Logger().DebugFormat("{0} = {1}", key, value.IsNull() ? "null" : NimbrelUtility::TextOf(value));
}

}  // namespace

void NimbrelDebugger::InitializeRequiredParameters() {
  ModuleDebugger::InitializeRequiredParameters();
  // Rows come from the services registered by now. Each view holds its own reference and asks
  // `Ready` anew.
  for (const Nimbrel::Provider& provider : Module().services)
    AddRequiredView(provider.name, [service = provider.service] { return service->Ready(); });
}

void NimbrelDebugger::InitializeOptionalParameters() {
  AddOptionalButton("Log Default Variables", [] { LogVariables(Nimbrel::DefaultRemoteVariables()); });
  AddOptionalButton("Log Cached Variables", [] { LogVariables(Module().Cache().storedValues.entries); });
}

}  // namespace morvane::sdk
