#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/scene_object.h"

namespace morvane::game {

// A switch that shows and hides an object. It starts on.
class SwitchObject final : public Component {
 public:
  void Describe(Fields& fields) override;
  void SwitchPressed();

 private:
  void Awake() override { switchRenderer->image = onSprite; }

  Ref<Sprite> switchRenderer;
  Ref<SceneObject> targetRenderer;
  Image onSprite;
  Image offSprite;
  bool isOn = true;
};

}  // namespace morvane::game
