/*
 * Plays a promotion's video into a texture that the scene's image shows. `LoadVideo` settles on a
 * path, and the player then plays at once or prepares first. When preparation ends,
 * `OnPrepareCompleted` connects player, texture and image, and starts playback if `play` is still
 * set. That flag carries the request across the wait, which is how `Stop` can cancel it.
 */
#include "sdk/player_services/cross_promotion/cross_promo_video_view.h"

#include "sdk/player_services/cross_promotion/plaudex.h"
#include "sdk/privacy_analytics_config/common/text_forms.h"

namespace morvane::sdk {

void CrossPromoVideoView::Describe(Fields& fields) {
  fields.Required("image", image);
  fields.Required("videoPlayer", videoPlayer);
}

void CrossPromoVideoView::Awake() {
  videoPlayer->PrepareCompleted.Add(this, &CrossPromoVideoView::OnPrepareCompleted);
  videoPlayer->ErrorReceived.Add(this, [this](const std::string& message) { VideoError.Raise(message); });
}

bool CrossPromoVideoView::LoadVideo(const CrossPromo& promo) {
  std::optional<std::string> path;
  if (Plaudex::IsVideoAvailable(promo)) {
    path = Plaudex::GetVideoPath(promo);
  } else if (Plaudex::Config().useLocalVideoWhileDownloading && !IsBlankText(promo.localVideoPath)) {
    path = Plaudex::GetLocalVideoPath(promo);
  }
  if (!path) return false;
  videoPath = *path;
  PrepareAndPlayVideo();
  return true;
}

void CrossPromoVideoView::PrepareAndPlayVideo() {
  play = true;
  videoPlayer->isLooping = true;
  videoPlayer->SetUrl(videoPath);
  videoPlayer->IsPrepared() ? videoPlayer->Play() : videoPlayer->Prepare();
}

Routine CrossPromoVideoView::DownloadPrepareAndPlayRoutine(CrossPromo promo) {
  if (const auto download = Plaudex::DownloadVideo(promo)) co_await *download;
  // A video that was started in the meantime, such as the shipped one, plays on and is not
  // replaced by the download.
  if (!play) LoadVideo(promo);
}

void CrossPromoVideoView::OnPrepareCompleted() {
  VideoReady.Raise();
  // Made anew only when the size differs, so videos of one size share a texture.
  if (!videoTexture || videoTexture->Size() != videoPlayer->Size())
    videoTexture = MakeTexture(Bitmap(videoPlayer->Size()));
  videoPlayer->SetTargetTexture(videoTexture);
  image->image = Image::FromTexture(videoTexture);
  if (play) videoPlayer->Play();
}

void CrossPromoVideoView::Stop() {
  play = false;
  if (videoPlayer && videoPlayer->IsPlaying()) videoPlayer->Stop();
}

}  // namespace morvane::sdk
