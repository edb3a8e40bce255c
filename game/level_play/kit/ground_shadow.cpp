/*
 * Draws a flattened image under a sprite, at the height where the sprite stood at Start. The
 * resting place is kept in the parent's space, so the ground moves with the parent but not with
 * the object's own jumps, while the shadow follows the object sideways.
 */
#include "game/level_play/kit/ground_shadow.h"

#include "engine/scene/scene_object.h"

namespace morvane::game {
namespace {

constexpr float kHeightToWidth = 0.19f;
constexpr float kFadingDistance = 0.8f;

}  // namespace

void GroundShadow::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Required("image", image);
  fields.Optional("width", width);
  fields.Optional("lift", lift);
}

void GroundShadow::Start() {
  owner = Self().Get<Sprite>();
  if (!owner) return;
  restingPlace = Self().LocalPosition();
  const Vec2 place(Self().Position());
  restingBounds = {owner->Bounds().min - place, owner->Bounds().max - place};
}

void GroundShadow::Draw(DrawList& list) {
  if (!owner || !owner->Live()) return;
  const Ref<SceneObject> parent = Self().Parent();
  const float ground = (parent ? parent->ToWorld(restingPlace) : restingPlace).y;
  const Vec3 place = Self().Position();
  // Falls from 1 at the ground to 0 at a distance of 0.8, above or below: 0.2 away gives 0.75.
  const float nearness = 1 - std::abs(place.y - ground) / kFadingDistance;
  if (nearness <= 0) return;

  const Vec2 center(place.x + restingBounds.Center().x, ground + restingBounds.min.y + lift);
  // A resting width of 2 with the default share of 0.95 gives a shadow 1.9 wide and 0.361 high.
  const Vec2 size = restingBounds.Width() * width * Vec2(1, kHeightToWidth);
  list.AddImage(image, list.WorldToScreen(), Rect::Around(center, size),
                kWhite.WithAlpha(nearness * owner->color.a));
}

}  // namespace morvane::game
