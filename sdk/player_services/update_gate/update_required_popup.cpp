/*
 * Runs the update popup in its forced and optional forms. `OnEnable` reads the config, shows the
 * buttons that fit and binds their handlers. A skip, by button or back key, starts the closing,
 * which raises `Closed` for `Mandorin` and destroys the object shortly after.
 */
#include "sdk/player_services/update_gate/update_required_popup.h"

#include "engine/io/device.h"
#include "engine/scene/scene_object.h"
#include "sdk/foundation/framework/managers/global_events_manager.h"
#include "sdk/player_services/update_gate/mandorin.h"

namespace morvane::sdk {
namespace {

constexpr char kUiName[] = "UpdateRequiredPopup";
constexpr double kClosingSeconds = 0.15;

}  // namespace

void UpdateRequiredPopup::Describe(Fields& fields) {
  fields.Required("animator", animator);
  fields.Required("updateButton", updateButton);
  fields.Required("skipVersionButton", skipVersionButton);
  fields.Required("updateSoftButton", updateSoftButton);
}

void UpdateRequiredPopup::OnEnable() {
  forceUpdate = Mandorin::Config().forceUpdate;
  updateButton->Self().SetActive(forceUpdate);
  updateSoftButton->Self().SetActive(!forceUpdate);
  skipVersionButton->Self().SetActive(!forceUpdate);

  updateButton->onClick.Add(this, &UpdateRequiredPopup::OnUpdateClick);
  updateSoftButton->onClick.Add(this, &UpdateRequiredPopup::OnUpdateClick);
  skipVersionButton->onClick.Add(this, &UpdateRequiredPopup::OnSkipVersionButton);
  // A forced popup does not listen to the back key, so that key cannot skip it.
  if (forceUpdate) return;

  GlobalEventsManager::OnSystemBackButtonClickedOnAndroid.Add(this, &UpdateRequiredPopup::OnBackKey);
  GlobalEventsManager::SetActiveUI(kUiName);
}

void UpdateRequiredPopup::OnDisable() {
  for (const Ref<Button>& button : {updateButton, updateSoftButton, skipVersionButton}) {
    if (button) button->onClick.RemoveAll(this);
  }
  // The event outlives the popup, so a handler left on it would refer to a destroyed object.
  GlobalEventsManager::OnSystemBackButtonClickedOnAndroid.RemoveAll(this);
}

void UpdateRequiredPopup::OnUpdateClick() {
  Device::OpenUrl(Mandorin::Config().playStoreLink);
}

void UpdateRequiredPopup::OnSkipVersionButton() {
  // The first call finds false and goes on; later ones find true and stop. Otherwise a second
  // press within the 0.15 seconds would start another routine and raise `Closed` again.
  if (std::exchange(closing, true)) return;
  animator->SetTrigger("close");
  StartRoutine(CloseRoutine());
}

Routine UpdateRequiredPopup::CloseRoutine() {
  // Raised before the wait, so the module can report while the popup is still on screen.
  RaiseCloseEvent();
  co_await Seconds(kClosingSeconds);
  Self().Destroy();
}

void UpdateRequiredPopup::OnBackKey(const std::string& activeUi) {
  // The key counts only while this popup is the active UI, not when another has taken its place.
  if (activeUi == kUiName && Mandorin::Config().androidSystemBackButtonEnabled) OnSkipVersionButton();
}

}  // namespace morvane::sdk
