/*
 * Loads and shows one full-screen ad and turns its display callbacks into events. Load goes to the
 * SDK directly or, for the first bid, by way of Bid, which calls LoadInternal once the answer is
 * in. Show resets watched, a reward sets it, and OnHidden uses it up to tell listeners how the ad
 * ended.
 */
#include "sdk/ads_applovin/shared/full_screen_unit.h"

#include "engine/core/text.h"

namespace morvane::sdk::applovin {

// The order matters: the SDK is asked about an ad only with a nonempty id and after it has been
// initialized.
bool FullScreenUnit::IsLoaded() const {
  return Enabled() && Max().IsInitialized() && Max().IsReady(AdUnitId());
}

void FullScreenUnit::Load() {
  if (!BeginLoad()) return;
  // Bid fills amazonRequest and it stays set, so the second load goes straight to LoadInternal.
  if (TakesBids() && !amazonRequest) {
    Bid(Amazon().NewVideoRequest(Settings().amazonVideoSize, (Settings().*unitFormat.amazonSlotId)()),
        {this, &FullScreenUnit::LoadInternal});
  } else {
    LoadInternal();
  }
  LoadedStatusChanged.Raise();
  // This also covers the wait for a bid, so BeginLoad skips another request meanwhile.
  isLoading = true;
}

void FullScreenUnit::Show(const std::string& adTag) {
  texts.show(AdUnitId());
  watched = false;
  Max().ShowAd(unitFormat.maxFormat, AdUnitId(), adTag, CustomData());
}

void FullScreenUnit::LoadInternal() {
  Max().LoadAd(unitFormat.maxFormat, AdUnitId());
}

void FullScreenUnit::Listen(platform::MaxAdCallbacks& callbacks) {
  AdUnit::Listen(callbacks);
  On(callbacks.displayed, &FullScreenUnit::OnDisplayed);
  On(callbacks.displayFailed, &FullScreenUnit::OnFailedToDisplay);
  On(callbacks.receivedReward, &FullScreenUnit::OnReceivedReward);
  On(callbacks.hidden, &FullScreenUnit::OnHidden);
}

void FullScreenUnit::OnDisplayed(const std::string& id, const platform::MaxAdInfo& /*info*/) {
  texts.displayed(id);
  isShowing = true;
  Shown.Raise(data);
}

void FullScreenUnit::OnFailedToDisplay(const std::string& id, const platform::MaxError& error) {
  texts.displayFailed(id);
  LogDetails(texts.displayFailed.level, error.ToString());
  isShowing = false;
  ReportFailure(FailedToShow, AdOpError::Display, error);
}

void FullScreenUnit::OnReceivedReward(const std::string& id, const platform::MaxReward& reward) {
  texts.receivedReward(id);
  LogDetails(texts.receivedReward.level, reward.ToString());
  watched = true;
}

void FullScreenUnit::OnHidden(const std::string& id, const platform::MaxAdInfo& /*info*/) {
  texts.hidden(id);
  isShowing = false;
  // A rewarded ad closes with true only if watched was set; other formats always close with true.
  // The exchange keeps one reward from counting for the next ad.
  Closed.Raise(std::exchange(watched, false) || unitFormat.maxFormat != platform::MaxFormat::Rewarded);
}

BlockableUnit::BlockableUnit(const UnitFormat& format, const UnitTexts& texts,
                             const std::optional<std::string>& id, const BlockTexts& blockTexts)
    : FullScreenUnit(format, texts, id), LoadBlock(blockTexts, std::string(Trim(id.value_or("")))) {}

// Overrides the Load of both bases, so UnblockLoad comes back through here too.
void BlockableUnit::Load() {
  if (!DeferLoad()) FullScreenUnit::Load();
}

}  // namespace morvane::sdk::applovin
