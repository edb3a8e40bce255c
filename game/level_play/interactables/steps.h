#pragma once

#include <string>

#include "game/level_play/interactables/actions.h"
#include "game/level_play/interactables/interactive_object.h"
#include "game/level_play/interactables/interactive_target.h"

// The words in which level scripts tell their stories. What is rarer is a call of
// `InteractiveTarget::PlayAnimationForTarget` with its options spelt out.

namespace morvane::game {

// Keeps the player out, and lets them in again.
void LockInput();
void ReopenInput();

// Shows the next move at once, and for nothing, to a player who has taken a hint in this level.
void ContinueHint();

// The move that completes the level. It locks input, and the level is won when the animation has ended, or at
// once if it has no name. `onEnd` runs just before the win.
void FinalBlow(InteractiveTarget& target, const std::string& animation, Callback<> onEnd = nullptr);
void SideFinalBlow(InteractiveTarget& target, const std::string& animation, Callback<> onEnd = nullptr);

// Plays once, on the main track or over it, and then the target idles again.
void MainStep(InteractiveTarget& target, const std::string& animation, Callback<> onEnd = nullptr);
void SideStep(InteractiveTarget& target, const std::string& animation, Callback<> onEnd = nullptr);

// Loops until something else is played.
void NewIdle(InteractiveTarget& target, const std::string& animation);

// Replaces what is on the main track without telling the target: no sound, and no return to idle.
void DirectOnce(Skeleton& skeleton, const std::string& animation);
void DirectOnce(InteractiveTarget& target, const std::string& animation);
void DirectLooping(Skeleton& skeleton, const std::string& animation);
void DirectLooping(InteractiveTarget& target, const std::string& animation);

// The visible width in world units, for entrances and exits.
float ScreenWidth();

}  // namespace morvane::game
