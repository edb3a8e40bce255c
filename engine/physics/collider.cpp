/*
 * Lists enabled colliders in a roster and works out their shapes on demand. `WorldShape` applies
 * the object's transform to the local shape of the subclass, so a changed size or sprite shows at
 * the next call.
 */
#include "engine/physics/collider.h"

#include "engine/content/fields.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/physics.h"
#include "engine/scene/roster.h"
#include "engine/scene/scene_object.h"

namespace morvane {

void Collider::Describe(Fields& fields) {
  fields.Optional("offset", offset);
  fields.Optional("isTrigger", isTrigger);
}

Shape Collider::WorldShape() const {
  return LocalShape().Transformed(Self().LocalToWorld());
}

void Collider::OnEnable() {
  Physics::EnsureRunning();
  Roster<Collider>::Join(*this);
}

void Collider::OnDisable() {
  Roster<Collider>::Leave(*this);
}

void BoxCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Optional("size", size);
  fields.Optional("padding", padding);
}

void BoxCollider::Validate() {
  // `Size` includes the padding, which alone could pass the first two tests, so a missing sprite
  // is tested separately.
  if (Size().x <= 0 || Size().y <= 0 || (!size && SpriteArea() == Rect())) {
    throw std::invalid_argument("needs a size above zero, or a sprite on its object to take one from");
  }
}

Shape BoxCollider::LocalShape() const {
  const Rect area = size ? Rect::Around({0, 0}, *size) : SpriteArea();
  // Padding is added to the half size: a 2 by 1 box with padding 0.25 gets half sizes 1.25 and
  // 0.75.
  return {Shape::Kind::Box, area.Center() + offset, area.Size() / 2.0f + padding};
}

Rect BoxCollider::SpriteArea() const {
  const Ref<Sprite> sprite = Self().Get<Sprite>();
  if (!sprite || !sprite->image) return {};
  const Rect area = sprite->image.Bounds();
  // Flipping mirrors about the object's origin, so only the centre moves, say from 0.5 to -0.5.
  return Rect::Around(area.Center() * Vec2(sprite->flipX ? -1 : 1, sprite->flipY ? -1 : 1), area.Size());
}

void CircleCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Optional("radius", radius).Check([this] { return radius > 0 ? "" : "must be above zero"; });
}

}  // namespace morvane
