/*
 * Carries a card from being enabled to showing a promotion. It subscribes to the module's state,
 * and once that is initialized and promotions may be shown, it chooses one and loads its picture
 * or video. A picture that loads reveals the content at once, while a video does so through its
 * ready event. Unload undoes all this when the card is disabled or loaded anew.
 */
#include "sdk/player_services/cross_promotion/cross_promo_card.h"

#include "engine/scene/scene_object.h"
#include "sdk/foundation/logging/log_extensions.h"
#include "sdk/player_services/cross_promotion/plaudex.h"
#include "sdk/privacy_analytics_config/common/text_forms.h"

namespace morvane::sdk {

void CrossPromoCard::Describe(Fields& fields) {
  fields.Required("content", content);
  fields.Required("image", image);
  fields.Required("video", video);
  fields.Required("titleText", titleText);
  fields.Required("button", button);
  fields.Optional("resolution", resolution);
  fields.Optional("loadManually", loadManually);
  fields.Optional("showPinnedPromo", showPinnedPromo);
  fields.Optional("playVideo", playVideo);
  fields.Optional("promoMap", promoMap);
  fields.Method("Load", this, &CrossPromoCard::Load);
}

void CrossPromoCard::Awake() {
  video->VideoReady.Add(this, &CrossPromoCard::OnVideoReady);
  video->VideoError.Add(this, &CrossPromoCard::OnVideoError);
  button->onClick.Add(this, &CrossPromoCard::OnButtonClick);
}

void CrossPromoCard::OnEnable() {
  if (loaded) return;
  loadManually ? content->SetActive(false) : FollowModule();
}

void CrossPromoCard::Load() {
  if (!loadManually) return;
  // Drops the earlier subscription and any running download first, so that the card does not
  // follow the module twice.
  Unload();
  FollowModule();
}

void CrossPromoCard::FollowModule() {
  Plaudex::State().Subscribe({this, &CrossPromoCard::OnModuleStateChanged});
}

void CrossPromoCard::Unload() {
  // showVideo tells which view was used, so it must be read before it is reset below.
  if (showVideo && video) video->Stop();
  if (!showVideo && image) image->Unload();
  loaded = false;
  showVideo = false;
  downloadAndPlay.Stop();
  Plaudex::State().Unsubscribe({this, &CrossPromoCard::OnModuleStateChanged});
}

void CrossPromoCard::OnModuleStateChanged(bool /*initialCall*/, const InitializationResult& state) {
  if (state != InitializationResult::Initialized || !Plaudex::CanShowCrossPromo())
    return content->SetActive(false);
  LoadInternal();
}

std::optional<CrossPromo> CrossPromoCard::Choose() const {
  // The pinned promotion wins even if promoMap names another.
  if (showPinnedPromo) return Plaudex::GetPinnedPromo();
  return IsBlankText(promoMap) ? Plaudex::GetRandomPromo() : Plaudex::GetMappedPromo(promoMap);
}

void CrossPromoCard::LoadInternal() {
  crossPromo = Choose();
  // With no promotion, loaded stays false and the card's content is left as it was.
  if (!crossPromo) return;
  sentImpression = false;
  loaded = true;
  // Copied, so that changing playVideo later does not make Unload act on the wrong view.
  showVideo = playVideo;
  titleText->SetText(crossPromo->title);

  if (!showVideo) {
    if (image->LoadImage(*crossPromo, resolution)) Reveal();
  } else if (!video->LoadVideo(*crossPromo)) {
    downloadAndPlay.Stop();
    downloadAndPlay = StartRoutine(DownloadAndPlay(*crossPromo));
  }
}

// Takes its own copy of the promotion, since crossPromo can change during the waits. The second
// LoadVideo starts no further download if it fails.
Routine CrossPromoCard::DownloadAndPlay(CrossPromo promo) {
  if (const auto download = Plaudex::DownloadVideo(promo)) {
    co_await *download;
  } else {
    co_await NextFrame();
  }
  co_await NextFrame();
  video->LoadVideo(promo);
}

void CrossPromoCard::Reveal() {
  // The exchange returns the old flag, so a second ready event for the same load sends nothing.
  if (crossPromo && !std::exchange(sentImpression, true)) Plaudex::SendImpression(*crossPromo);
  content->SetActive(true);
}

void CrossPromoCard::OnVideoError(const std::string& message) {
  LogExtensions::Error(Self(), message);
}

void CrossPromoCard::OnButtonClick() {
  if (crossPromo) Plaudex::Click(*crossPromo);
}

}  // namespace morvane::sdk
