#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace morvane::game {

class InteractiveTarget;

// Stands in for a script on an item whose whole move is one animation of its target. The correct piece wins
// the level with it. A wrong one stays hidden until the animation has ended.
class SingleAnimAction final : public Component {
 public:
  void Describe(Fields& fields) override;
  void PlayAnimationForTarget(InteractiveTarget& target, bool isCorrectPiece);

 private:
  std::string CheckAnimation() const;
  void OnRelatedAnimEnd();

  std::string animName;
  int animLayerOrder = 0;  // Anything but 0 is the side track.
  int animLoopCount = 1;   // -1 makes it the new idle.
  Ref<SceneObject> effect;
  Ref<SceneObject> objectToBeActivated;  // Toggled.
  Ref<SceneObject> objectToBeDeactivated;
};

}  // namespace morvane::game
