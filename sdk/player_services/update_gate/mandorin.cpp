/*
 * Compares the installed version with the configured minimum, and holds back the module's result
 * while an outdated build shows its popup. `OnInitialize` keeps the result callback,
 * `CheckVersion` reports at once or opens the popup, and `OnPopupClosed` reports once an optional
 * update is skipped.
 */
#include "sdk/player_services/update_gate/mandorin.h"

#include "engine/core/app_info.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "sdk/player_services/after_nimbrel.h"
#include "sdk/player_services/update_gate/mandorin_debugger.h"
#include "sdk/player_services/update_gate/update_required_popup.h"
#include "sdk/player_services/update_gate/version.h"

namespace morvane::sdk {
namespace {

bool IsOutdated() {
  const std::optional<Version> minimum = Version::Parse(Mandorin::Config().minimumVersion);
  const std::optional<Version> installed = Version::Parse(AppInfo::Current().version);
  // Both texts must parse, or the build counts as up to date. A minimum of 1.4.0 stops 1.3.9 but
  // not 1.4.0 itself.
  return minimum && installed && *minimum > *installed;
}

}  // namespace

void Mandorin::OnLoad() {
  InitializeDebugger();
  Nimbrel::RegisterConfig(FindConfig());
  AutoInitialize();
}

void Mandorin::OnInitialize(ResultCallback callback) {
  setResult = std::move(callback);
  AfterNimbrel<Mandorin>({this, &Mandorin::CheckVersion});
}

void Mandorin::CheckVersion() {
  if (!IsOutdated()) return setResult(InitializationResult::Initialized);

  // After a late start the game is under way, and a change of scene must not take the popup with it.
  Config().mandorinPopupTemplate.Instantiate()->KeepAcrossScenes();
  if (Config().forceUpdate) return;
  userResponseStart = Calendar::UtcNow();
  UpdateRequiredPopup::Closed.Add(this, &Mandorin::OnPopupClosed);
}

void Mandorin::OnPopupClosed() {
  UpdateRequiredPopup::Closed.RemoveAll(this);
  // `Closed` is raised as the popup starts to close, so its closing delay is not counted.
  userResponseDuration = ToSeconds(Calendar::UtcNow() - userResponseStart);
  setResult(InitializationResult::Initialized);
}

}  // namespace morvane::sdk
