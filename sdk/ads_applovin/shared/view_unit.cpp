/*
 * Drives one view by sending the unit's id to the SDK functions held in `calls`. Load asks for the
 * view, OnLoaded and OnLoadFailed take the SDK's answer, and Show, Hide and Destroy make their SDK
 * call, update the flags and then raise their event, so a handler reads the new state. Nothing
 * here queries the view itself: the flags follow what was asked for and what was reported.
 */
#include "sdk/ads_applovin/shared/view_unit.h"

#include "sdk/foundation/framework/utilities/date_time_utility.h"

namespace morvane::sdk::applovin {

void ViewUnit::Load() {
  if (DeferLoad() || !BeginLoad()) return;
  isLoading = true;
  isShowing = isDestroyed = false;
  if (TellsOfLoadFirst()) LoadedStatusChanged.Raise();
  RequestView();
  if (!TellsOfLoadFirst()) LoadedStatusChanged.Raise();
}

void ViewUnit::Show(const std::string& adTag) {
  texts.show(AdUnitId());
  // The placement goes in before the view is shown; an empty tag leaves whatever placement was set
  // earlier.
  if (!adTag.empty()) CallSdk(calls.setPlacement, adTag);
  ShowView();
  isShowing = true;
  Shown.Raise(data);
}

void ViewUnit::Hide() {
  texts.hide(AdUnitId());
  CallSdk(calls.hide);
  // isLoaded is left alone, so a hidden view still counts as loaded, unlike a destroyed one.
  isShowing = false;
  Hidden.Raise();
}

void ViewUnit::Destroy() {
  texts.destroy(AdUnitId());
  CallSdk(calls.destroy);
  isLoaded = isLoading = isShowing = false;
  isDestroyed = true;
  Destroyed.Raise();
}

void ViewUnit::Listen(platform::MaxAdCallbacks& callbacks) {
  AdUnit::Listen(callbacks);
  On(callbacks.expanded, &ViewUnit::OnExpanded);
  On(callbacks.collapsed, &ViewUnit::OnCollapsed);
}

void ViewUnit::StopListening() {
  platform::MaxAdCallbacks& callbacks = Max().Callbacks(unitFormat.maxFormat);
  callbacks.loadFailed.RemoveAll(this);
  // loadFailed is removed on its own because its handlers take a MaxError; a braced list needs one
  // element type.
  for (auto* callback : {&callbacks.loaded, &callbacks.clicked, &callbacks.revenuePaid, &callbacks.expanded,
                         &callbacks.collapsed}) {
    callback->RemoveAll(this);
  }
}

void ViewUnit::OnLoaded(const std::string& id, const platform::MaxAdInfo& info) {
  // Set before the base handler runs, so whatever that calls already reads IsLoaded() as true.
  isLoaded = true;
  AdUnit::OnLoaded(id, info);
  // The view's next ad is timed from now. Its record is a copy: the one just handed out stays as it was.
  data = std::make_shared<AdDTO>(*data);
  data->startLoadingTime = DateTimeUtility::UtcNow();
}

void ViewUnit::OnLoadFailed(const std::string& id, const platform::MaxError& error) {
  isLoaded = false;
  AdUnit::OnLoadFailed(id, error);
}

void ViewUnit::OnExpanded(const std::string& id, const platform::MaxAdInfo& /*info*/) {
  texts.expanded(id);
}

void ViewUnit::OnCollapsed(const std::string& id, const platform::MaxAdInfo& /*info*/) {
  texts.collapsed(id);
}

}  // namespace morvane::sdk::applovin
