#pragma once

#include <string>

#include "engine/animation/skeleton/skeleton_player.h"
#include "engine/scene/component.h"

namespace morvane {

// Keeps its object on a bone while it is enabled. The object keeps its own z and scale.
class BoneFollower final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void LateUpdate() override;

  Ref<SkeletonPlayer> skeleton;
  std::string bone;
  Vec2 offset{0};
  float turn = 0;
  bool followRotation = true;
};

}  // namespace morvane
