#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace morvane::game {

// The game-wide channels. Components listen while they are enabled.
struct EventManager {
  // The level has been won, and its soul is about to fly.
  static inline StaticEvent<> OnLevelCompleted;

  // The end page with its next button or the map begins to appear over the won level.
  static inline StaticEvent<> OnEndPageShown;

  // A level script has finished one of its level's tasks.
  static inline StaticEvent<> OnTaskCompleted;

  // The item of that name was picked up (true) or let go (false).
  static inline StaticEvent<bool, const std::string&> IsInteractableObjectHolding;

  // A coffin's message on the map has opened (true) or closed (false).
  static inline StaticEvent<bool> TenLevelMessageState;

  static inline StaticEvent<bool> MapSceneState;

  // With the object of the timeline that is about to play.
  static inline StaticEvent<const Ref<SceneObject>&> ChangeActiveTimeline;

  static inline StaticEvent<> OnSpecialLevelLastAnimEnded;

  // The daily-reward panel has opened (true) or closed (false).
  static inline StaticEvent<bool> dailyRewardPanelState;

  // The rate prompt was dismissed.
  static inline StaticEvent<> OnRateDone;

  // The level has locked input.
  static inline StaticEvent<> OnLastMoveDone;
};

}  // namespace morvane::game
