/*
 * Checks requests to the ads that stay in a view, the banner and the medium rectangle, before
 * handing them to the service's ad. It also lets full-screen facades take the banner away and
 * bring it back, through the banner's own facade, so the same checks apply there.
 */
#include "sdk/ads/facades/partial_screen_facades.h"

#include "sdk/ads/kestrane.h"

namespace morvane::sdk {

void PartialScreenFacade::Show(const std::string& adTag) {
  if (!RefuseToShow()) Current()->Show(adTag);
}

void PartialScreenFacade::Hide() {
  if (RefuseIfDisabled() || RefuseIf(!IsShowing(), Refusals().alreadyHidden)) return;
  Current()->Hide();
}

void PartialScreenFacade::Destroy() {
  if (RefuseIf(IsDestroyed(), Refusals().alreadyDestroyed)) return;
  // The ad-free item disables this facade before its view is destroyed, so no check for that
  // stands here, and the service may offer no such ad at all.
  if (IAdPartialScreen* ad = Current()) ad->Destroy();
}

BannerAd::BannerAd()
    : PartialScreenFacade({.refusals = {.disabled = "Banner is disabled",
                                        .alreadyLoaded = "Banner is already loaded",
                                        .alreadyShowing = "Banner is already showing",
                                        .alreadyHidden = "Banner is already hidden",
                                        .alreadyDestroyed = "Banner is already destroyed"},
                           .retryName = "BannerAd",
                           .revenueEvents = &KestraneConfig::bannerRevenueEvents,
                           .impressionCount = &Kestrane::BannerImpressionCount}) {}

IAdPartialScreen* BannerAd::Current() const {
  return Kestrane::ServiceAd(&IBannerAdHandler::Banner);
}

void BannerAd::OnLoaded() {
  // The base goes first, so the back-off is reset before the banner is shown.
  PartialScreenFacade::OnLoaded();
  if (Kestrane::Config().autoShowBannerAfterLoad) Show();
}

MrecAd::MrecAd()
    : PartialScreenFacade({.refusals = {.disabled = "Mrec is disabled",
                                        .alreadyLoaded = "Mrec is already loaded",
                                        .alreadyShowing = "Mrec is already showing",
                                        .alreadyHidden = "Mrec is already hidden",
                                        .alreadyDestroyed = "Mrec is already destroyed"},
                           .retryName = "MrecAd",
                           .revenueEvents = &KestraneConfig::mrecRevenueEvents}) {}

IAdPartialScreen* MrecAd::Current() const {
  return Kestrane::ServiceAd(&IMrecAdHandler::Mrec);
}

void BannerHider::HideBanner() {
  // Remembered on each show, so that a banner the game itself had hidden does not appear after the
  // ad.
  willHideBannerOnShown = Kestrane::Banner().IsShowing();
  if (willHideBannerOnShown) Kestrane::Banner().Hide();
}

void BannerHider::RestoreBanner() const {
  // The flag is left as it is, so it still answers for the last ad after the close.
  if (willHideBannerOnShown) Kestrane::Banner().Show();
}

}  // namespace morvane::sdk
