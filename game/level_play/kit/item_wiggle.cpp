/*
 * Turns and swells an item briefly once per interval, as long as it can be touched and the level
 * takes input. Update derives a bend from a wrapping clock, and Bend applies only the change since
 * the last one. A bend of 0 therefore takes the wiggle back out.
 */
#include "game/level_play/kit/item_wiggle.h"

#include <numbers>

#include "engine/core/time.h"
#include "game/level_play/interactables/interactive_object.h"
#include "game/level_play/runtime/level_manager.h"

namespace morvane::game {
namespace {

constexpr float kWiggleTime = 0.7f;
constexpr float kSwings = 2.5f;
constexpr float kSwell = 0.06f;

// Items take turns.
constexpr float kStagger = 0.85f;

float SizeAt(float bend) {
  return 1 + kSwell * std::abs(bend);
}

}  // namespace

void ItemWiggle::Describe(Fields& fields) {
  fields.Optional("interval", interval).Check([this] { return interval > 0 ? "" : "must be above 0"; });
  fields.Optional("degrees", degrees);
  fields.Optional("cue", cue);
}

void ItemWiggle::Start() {
  item = Self().Get<InteractiveObject>();
  // The step of 0.85 is longer than a wiggle of 0.7, so direct neighbours with the same interval
  // do not wiggle together.
  clock = kStagger * static_cast<float>(Self().SiblingIndex());
}

void ItemWiggle::Update() {
  const bool waiting = IsWaiting();
  if (cue) cue->SetActive(waiting);

  clock = std::fmod(clock + Time::Delta(), interval);
  const float angle = std::numbers::pi_v<float> * clock / kWiggleTime;
  // The first sine fades the motion in and out, and the second makes 2.5 full swings within it. At
  // a clock of 0.35 both are 1, which gives the full 6 degrees by default and a size of 1.06.
  Bend(waiting && clock < kWiggleTime ? std::sin(angle) * std::sin(2 * kSwings * angle) : 0);
}

bool ItemWiggle::IsWaiting() const {
  const Ref<LevelController> level = LevelManager::CurrentLevel();
  return item && item->CanBeTouched() && level && level->isLevelInteractable;
}

// Changes the object by the difference only, so that others may turn and scale it meanwhile.
void ItemWiggle::Bend(float amount) {
  if (amount == bend) return;
  Self().SetLocalEulerAngles(Self().LocalEulerAngles() + Vec3(0, 0, (amount - bend) * degrees));
  // Dividing by the old size removes it, and SizeAt is at least 1, so the divisor cannot be zero.
  Self().SetLocalScale(Self().LocalScale() * (SizeAt(amount) / SizeAt(bend)));
  bend = amount;
}

}  // namespace morvane::game
