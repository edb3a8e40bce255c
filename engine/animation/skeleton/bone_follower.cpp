#include "engine/animation/skeleton/bone_follower.h"

#include <cmath>

#include "engine/content/fields.h"
#include "engine/scene/scene_object.h"

namespace morvane {

void BoneFollower::Describe(Fields& fields) {
  fields.Required("skeleton", skeleton);
  fields.Required("bone", bone).Check([this] {
    return skeleton->HasBone(bone) ? "" : fmt::format("the skeleton has no bone \"{}\"", bone);
  });
  fields.Optional("offset", offset);
  fields.Optional("turn", turn);
  fields.Optional("followRotation", followRotation);
}

void BoneFollower::LateUpdate() {
  if (!skeleton) return;
  const Mat4 boneToWorld = skeleton.As<Component>()->Self().LocalToWorld() * skeleton->BoneToObject(bone);
  Self().SetPosition(Vec3(Vec2(TransformPoint(boneToWorld, Vec3(offset, 0))), Self().Position().z));
  if (!followRotation) return;

  // The bone's y axis gives the angle, so that mirroring a character does not stand the object on its head.
  const float turnInRadians = glm::radians(turn);
  const Vec2 up = boneToWorld * Vec4(-std::sin(turnInRadians), std::cos(turnInRadians), 0, 0);
  if (up != Vec2(0)) Self().SetEulerAngles({0, 0, glm::degrees(std::atan2(-up.x, up.y))});
}

}  // namespace morvane
