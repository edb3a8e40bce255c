/*
 * Logs each request and passes it to the ad that Select has put in current, which must therefore
 * have run in the derived constructor. Load asks the block first, so a deferred load is neither
 * logged nor passed on.
 */
#include "sdk/ads_applovin/shared/business_full_screen_ad.h"

namespace morvane::sdk::applovin {

void BusinessFullScreenAd::Initialize() {
  texts.initialize(unitName);
  current->Initialize();
}

void BusinessFullScreenAd::Load() {
  if (DeferLoad()) return;
  texts.load(unitName);
  current->Load();
}

void BusinessFullScreenAd::Show(const std::string& adTag) {
  texts.show(unitName);
  current->Show(adTag);
}

void BusinessFullScreenAd::OnLoaded() {
  texts.loaded();
  FullScreenRelay::OnLoaded();
}

void BusinessFullScreenAd::OnFailedToLoad() {
  texts.failedToLoad();
  FullScreenRelay::OnFailedToLoad();
}

}  // namespace morvane::sdk::applovin
