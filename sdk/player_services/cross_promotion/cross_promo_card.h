#pragma once

#include <optional>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/ui_text.h"
#include "sdk/foundation/framework/initialization_result.h"
#include "sdk/player_services/cross_promotion/cross_promo_image_view.h"
#include "sdk/player_services/cross_promotion/cross_promo_video_view.h"

namespace morvane::sdk {

// Shows a promotion while it is enabled: a new one each time, as soon as the module is ready. Its content
// appears with the picture or the video, and that counts as one impression.
class CrossPromoCard final : public Component {
 public:
  void Describe(Fields& fields) override;

  // Has a card that loads manually load anew. Any other sees to itself.
  void Load();
  bool LoadManually() const { return loadManually; }

  // These count from the next load on.
  Resolution resolution = Resolution::HighResolution;
  bool showPinnedPromo = false;
  bool playVideo = false;
  // The id of the promotion to show, unless it is the pinned one. Blank is any.
  std::string promoMap;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { Unload(); }

  void FollowModule();
  void Unload();
  void OnModuleStateChanged(bool initialCall, const InitializationResult& state);
  std::optional<CrossPromo> Choose() const;
  void LoadInternal();
  Routine DownloadAndPlay(CrossPromo promo);
  void Reveal();

  void OnVideoReady() { Reveal(); }
  void OnVideoError(const std::string& message);
  void OnButtonClick();

  Ref<SceneObject> content;
  Ref<CrossPromoImageView> image;
  Ref<CrossPromoVideoView> video;
  Ref<UiText> titleText;
  Ref<Button> button;
  bool loadManually = false;

  std::optional<CrossPromo> crossPromo;
  bool loaded = false;
  bool showVideo = false;
  bool sentImpression = false;
  RoutineHandle downloadAndPlay;
};

}  // namespace morvane::sdk
