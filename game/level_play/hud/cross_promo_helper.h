#pragma once

#include "game/level_play/state/scene_singleton.h"
#include "sdk/foundation/framework/initialization_result.h"

namespace morvane {
class UiText;
}

namespace morvane::game {

// Puts the shipped picture of the promoted game on a promotion card once the module is ready, and leads from
// the card to the map.
class CrossPromoHelper final : public Component {
 public:
  void Describe(Fields& fields) override;

  void OnPlaudexInitializationStateChanged(bool initialCall, const sdk::InitializationResult& result);
  void HomePanel();

 private:
  void OnEnable() override;
  void OnDisable() override;

  Routine ShowPlaudexImage();

  Ref<UiText> titleText;  // Filled in by the card.
  Ref<SceneObject> imageCogwhist1;
  Ref<SceneObject> imageCogwhist2;
  Ref<SceneObject> imageCogwhist3;
  Ref<SceneObject> imageRewindle;
};

}  // namespace morvane::game
