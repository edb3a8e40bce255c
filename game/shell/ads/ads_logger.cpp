/*
 * Subscribes to three banner events when the component is enabled and turns each into log lines:
 * the local time for a failed load, and the text of the records when ad or error data arrives.
 */
#include "game/shell/ads/ads_logger.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "sdk/ads/kestrane.h"

namespace morvane::game {
namespace {

template <class Record>
std::string TextOf(const Record& record) {
  // The record may be null, and is tested before ToString is called through it.
  return record ? record->ToString() : "";
}

}  // namespace

void AdsLogger::OnEnable() {
  sdk::BannerAd& banner = sdk::Kestrane::Banner();
  banner.FailedToLoad.Add(this, [] { Log::Info("bannerfailedToLoad{}", Calendar::LocalNow().ToString()); });
  banner.AdDataObtained.Add(
      this, [](const sdk::AdRecord& ad) { Log::Info("{}??????? AdDataObtained", TextOf(ad)); });
  banner.ErrorDataObtained.Add(this, [](const sdk::AdRecord& ad, const sdk::AdErrorRecord& error) {
    Log::Info("{} ???????ErrorDataObtained", TextOf(ad));
    Log::Info("{} ???????ErrorDataObtained", TextOf(error));
  });
}

}  // namespace morvane::game
