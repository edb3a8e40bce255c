#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/ui_image.h"
#include "engine/video/video_player.h"
#include "sdk/player_services/cross_promotion/cross_promo.h"

namespace morvane::sdk {

// Plays a promotion's video in a loop. Its player must be on an object that is on while the video is
// prepared.
class CrossPromoVideoView final : public Component {
 public:
  void Describe(Fields& fields) override;

  // Starts the downloaded video, or else the shipped one if the settings allow it. False when it has neither.
  bool LoadVideo(const CrossPromo& promo);
  void PrepareAndPlayVideo();
  Routine DownloadPrepareAndPlayRoutine(CrossPromo promo);
  // Also keeps a video that is being prepared from starting.
  void Stop();

  Event<> VideoReady;
  Event<const std::string&> VideoError;

 private:
  void Awake() override;
  void OnPrepareCompleted();

  Ref<UiImage> image;
  Ref<VideoPlayer> videoPlayer;
  bool play = false;
  std::string videoPath;
  TexturePtr videoTexture;
};

}  // namespace morvane::sdk
