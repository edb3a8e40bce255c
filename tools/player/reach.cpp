/*
 * Decides whether a finger could touch a point or an item, and words the reason when it could not.
 * ObstacleAt judges a pixel by the screen, the interface and the two strips, and ObstacleOver adds
 * which collider lies in front at the world point. GripOn first checks that the item has what a
 * touch needs, then tries up to nine spots and returns the pixel of the first free one. The
 * reasons are sentence tails, so the caller puts the subject before them.
 */
#include "tools/player/reach.h"

#include <array>

#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/ui_element.h"
#include "engine/ui/ui_input.h"
#include "game/level_play/interactables/interactive_object.h"

namespace morvane::playtest {
namespace {

using game::InteractiveObject;

// In shares of the screen's height.
constexpr float kBannerTop = 0.063f;
// Heights count up from the foot of the screen: of 1000 pixels, y = 50 is the banner's, 500 is
// free and 900 is the HUD's.
constexpr float kHudBottom = 0.87f;

// Where to try, in shares of the way from an item's middle to its edge. A real finger needs some room.
constexpr std::array kSpotShares = {0.0f, 0.5f, -0.5f};

std::optional<std::string> ObstacleOver(const SceneObject& item, Vec2 worldPoint) {
  if (auto obstacle = ObstacleAt(OnScreen(worldPoint))) return obstacle;
  const Ref<Collider> front = Physics::OverlapPoint(worldPoint, InteractiveObject::kLayer);
  if (!front) return fmt::format("is not on the layer \"{}\"", InteractiveObject::kLayer);
  if (&front->Self() != &item) return fmt::format("is behind the collider of {}", front->Self().Path());
  return std::nullopt;
}

}  // namespace

Vec2 OnScreen(Vec2 worldPoint) {
  return View::Current().WorldToScreen(worldPoint);
}

std::string PlaceText(Vec2 pixel) {
  const Vec2 place = View::Current().ScreenToWorld(pixel);
  return fmt::format("({:.2f}, {:.2f})", place.x, place.y);
}

std::optional<std::string> ObstacleAt(Vec2 pixel, const SceneObject* own) {
  if (!Screen::Bounds().Contains(pixel)) return "is off the screen";
  const Ref<UiElement> cover = UiInput::ElementAt(pixel);
  if (cover && !(own && cover->Self().IsBelow(*own))) return "is covered by " + cover->Self().Path();
  const float height = pixel.y / Screen::Size().y;
  if (height < kBannerTop) return "is under the banner";
  if (height > kHudBottom) return "is under the HUD";
  return std::nullopt;
}

Grip GripOn(const SceneObject& item) {
  if (!item.Get<InteractiveObject>()) return {.obstacle = "it has no InteractiveObject"};
  if (!item.ActiveInHierarchy()) return {.obstacle = "it is switched off"};
  const Ref<Collider> collider = item.Get<Collider>();
  if (!collider) return {.obstacle = "it has no collider"};
  if (!collider->Live()) {
    return {.obstacle = "its collider is off: it is chained to an unused item, or was never handed back"};
  }

  const Shape shape = collider->LocalShape();
  const auto spotAt = [&](Vec2 share) {
    return Vec2(item.ToWorld({shape.centre + shape.halfSize * share, 0}));
  };
  // Zero comes first in both loops, so the middle is tried before the rest. A half-size of 2 gives
  // offsets of 0, 1 and -1.
  for (const float y : kSpotShares) {
    for (const float x : kSpotShares) {
      if (!ObstacleOver(item, spotAt({x, y}))) return {.pixel = OnScreen(spotAt({x, y}))};
    }
  }
  // Reached only when the middle has failed like the other eight spots, so ObstacleOver has a
  // reason to dereference here.
  const Vec2 middle = spotAt({0, 0});
  return {.obstacle = fmt::format("at {} it {}", PlaceText(OnScreen(middle)), *ObstacleOver(item, middle))};
}

}  // namespace morvane::playtest
