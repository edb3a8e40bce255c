/*
 * Carries out the moves of a level with the hand: those that its tips describe, free tries of an
 * item, and drops that are meant to miss. `ObstacleTo` tells whether a tip's move can be made,
 * `Perform` makes it and tells why the item would ignore it, and the two `Try` functions look for
 * obstacles themselves and return false when they make no move. Places are found in the world and
 * turned into screen pixels for the hand.
 */
#include "tools/player/item_moves.h"

#include <algorithm>
#include <array>

#include "engine/core/names.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/level_play/interactables/interactive_object.h"
#include "game/level_play/interactables/interactive_target.h"
#include "tools/player/reach.h"

namespace morvane::playtest {
namespace {

using game::HintType;
using game::InteractiveObject;
using game::LevelTipInfo;
using game::TriggerType;

// Places in the world that every screen shows, for drops that are meant to miss.
const std::array kStrayPlaces = {Vec2(-1.8f, 3), Vec2(1.8f, 3), Vec2(-1.8f, -3.8f), Vec2(1.8f, -3.8f)};

// An object that is destroyed under way is still looked for where it was.
Hand::Aim Following(const Ref<SceneObject>& object, Vec2 localPoint = {}) {
  return [object, localPoint, last = Vec2()]() mutable {
    if (object) last = OnScreen(Vec2(object->ToWorld({localPoint, 0})));
    return last;
  };
}

bool Hits(const Ref<SceneObject>& target, Vec2 worldPoint) {
  return std::ranges::any_of(Physics::OverlapPointAll(worldPoint), [&target](const Ref<Collider>& collider) {
    return target == &collider->Self();
  });
}

// Null when the item works wherever it is dropped, which the callers take to mean that a drop
// cannot miss.
Ref<SceneObject> TargetToHit(const InteractiveObject& item) {
  return item.mustCollideWithTargetToActivate ? item.relatedInteractiveTarget : nullptr;
}

std::optional<std::string> WhyIgnored(const InteractiveObject& item, HintType gesture, Vec2 liftPixel) {
  // The two are different enums, so they are compared by the names of their values.
  if (EnumName(gesture) != EnumName(item.triggerType)) {
    return fmt::format("the tip's hintType is {}, but the item's triggerType is {}", EnumName(gesture),
                       EnumName(item.triggerType));
  }
  const Ref<SceneObject>& related = item.relatedInteractiveTarget;
  if (related && !related->Get<game::InteractiveTarget>()) {
    return fmt::format("its relatedInteractiveTarget {} has no InteractiveTarget", related->Name());
  }
  // A target to hit is the related target itself, so `related` is not null inside this branch.
  if (TargetToHit(item) && !Hits(related, View::Current().ScreenToWorld(liftPixel))) {
    return fmt::format(
        "the hint hand lets go at {}, where its relatedInteractiveTarget {} has no live collider",
        PlaceText(liftPixel), related->Name());
  }
  return std::nullopt;
}

}  // namespace

std::string TextOf(const LevelTipInfo& gesture) {
  if (gesture.hintType == HintType::Drag) {
    return fmt::format("drag {} to {}", gesture.origin->Name(), gesture.target->Name());
  }
  return fmt::format("{} {}", gesture.hintType == HintType::Tap ? "tap" : "swipe", gesture.target->Name());
}

// Goes from what must exist to what must be reachable, since the later checks use the objects that
// the earlier ones have found. Only a drag has a second place to look at.
std::optional<std::string> ObstacleTo(const LevelTipInfo& gesture) {
  if (!gesture.Item()) return "its item has been destroyed";
  if (!gesture.target) return "the place to drag to has been destroyed";
  if (const Grip grip = GripOn(*gesture.Item()); !grip.pixel) {
    return fmt::format("{} cannot be touched: {}", gesture.Item()->Name(), grip.obstacle);
  }
  if (gesture.hintType != HintType::Drag) return std::nullopt;

  const Vec2 drop = Following(gesture.target)();
  const std::optional<std::string> obstacle = ObstacleAt(drop);
  if (!obstacle) return std::nullopt;
  return fmt::format("the drop on {} at {} {}", gesture.target->Name(), PlaceText(drop), *obstacle);
}

// Needs an item that is alive and can be gripped, as `ObstacleTo` finds out: neither is checked
// again here.
std::optional<std::string> Perform(LevelRun& run, const LevelTipInfo& gesture, Move::Kind kind) {
  const Ref<InteractiveObject> item = gesture.Item()->Get<InteractiveObject>();
  const Vec2 grip = *GripOn(item->Self()).pixel;
  Hand& hand = run.player.hand;

  std::optional<std::string> ignoredBecause;
  // Runs while the finger is still down, because the lift may change the very things it looks at.
  // An item that is gone by then gets no reason.
  const Callback<Vec2, Vec2> judge = [&](Vec2, Vec2 liftPixel) {
    if (item) ignoredBecause = WhyIgnored(*item, gesture.hintType, liftPixel);
  };
  hand.lifting.Add(judge);
  run.Announce({kind, TextOf(gesture)});
  switch (gesture.hintType) {
    case HintType::Drag: hand.Drag(grip, Following(gesture.target)); break;
    case HintType::Tap: hand.Tap(grip); break;
    case HintType::Swipe: hand.Swipe(grip); break;
  }
  // The callback refers to locals of this call, so it must not stay behind in the hand.
  hand.lifting.Remove(judge);
  return ignoredBecause;
}

bool TryItem(LevelRun& run, const Ref<SceneObject>& item, Move::Kind kind) {
  const std::optional<Vec2> grip = item ? GripOn(*item).pixel : std::nullopt;
  if (!grip) return false;
  const InteractiveObject& usage = *item->Get<InteractiveObject>();
  if (usage.triggerType != TriggerType::Drag) {
    // Whatever is neither a drag nor a tap is tried as a swipe.
    const HintType type = usage.triggerType == TriggerType::Tap ? HintType::Tap : HintType::Swipe;
    Perform(run, {.hintType = type, .target = item}, kind);
    return true;
  }

  // An item without a related target is dropped on its own place.
  const Ref<SceneObject> target = usage.relatedInteractiveTarget ? usage.relatedInteractiveTarget : item;
  const Ref<Collider> area = target->Get<Collider>();
  // Aims at the middle of the collider where there is one, as it may lie away from the object's
  // origin.
  const Hand::Aim aim = Following(target, area ? area->LocalShape().centre : Vec2());
  if (ObstacleAt(aim())) return false;
  run.Announce({kind, TextOf({.origin = item, .target = target})});
  run.player.hand.Drag(*grip, aim);
  return true;
}

bool TryMissingDrop(LevelRun& run, const Ref<SceneObject>& item) {
  const std::optional<Vec2> grip = item ? GripOn(*item).pixel : std::nullopt;
  const Ref<SceneObject> target = grip ? TargetToHit(*item->Get<InteractiveObject>()) : nullptr;
  if (!target) return false;

  // Takes the first place where the target has no collider and nothing is in the way of the drop.
  const auto stray = std::ranges::find_if(
      kStrayPlaces, [&target](Vec2 place) { return !Hits(target, place) && !ObstacleAt(OnScreen(place)); });
  if (stray == kStrayPlaces.end()) return false;
  run.Announce({Move::Kind::Miss, "miss with " + item->Name()});
  // The pixel is worked out once, since a stray place does not move.
  run.player.hand.Drag(*grip, [pixel = OnScreen(*stray)] { return pixel; });
  return true;
}

}  // namespace morvane::playtest
