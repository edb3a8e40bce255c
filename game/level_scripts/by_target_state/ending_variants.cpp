/*
 * Ends a level with a closing animation chosen by the animation name that the target holds when
 * the action runs. Each action follows the same path: Activate starts a routine, the routine turns
 * off the current renderer, compares currentlyPlayingAnim with one expected name, swaps in the
 * variant on a match and hands the result to FinalBlow. The comparison has to stay ahead of
 * FinalBlow, which is given the chosen name. ActionEnded comes last, after a short wait.
 */
#include "game/level_play/interactables/steps.h"
#include "game/level_scripts/common/script_fields.h"
#include "game/level_scripts/families.h"

// Endings with a variant for what the target was last asked to play. An animation that was set directly on
// its skeleton does not count.

namespace morvane::game {
namespace {

// The target goes with the hat on, if it has been given one.
class Level116_DieAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    fields.Animation("zoravAnimName", zoravAnimName, target);
    fields.Animation("zoravAnimWithHatName", zoravAnimWithHatName, target);
  }

  void Activate() override { StartRoutine(DestroySign()); }

 private:
  Routine DestroySign() {
    DisableCurrentRenderer();
    // With "anim02_hat" playing, the default names give "anim04_die_withHat"; with anything else,
    // "anim03_die" stays. The swap overwrites the field itself, so the choice sticks to this
    // object.
    if (target->currentlyPlayingAnim == "anim02_hat") zoravAnimName = zoravAnimWithHatName;
    FinalBlow(*target, zoravAnimName);
    co_await EndOfFrame();
    ActionEnded();
  }

  Ref<InteractiveTarget> target;
  std::string zoravAnimName = "anim03_die";
  std::string zoravAnimWithHatName = "anim04_die_withHat";
};

// The ending is another while the target holds the cut cable.
class Level192_DieAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    // Neither name has a default here, unlike in the hat ending above, so both must come from the
    // level's content.
    RequiredAnimation(fields, "zoravAnimName", zoravAnimName, target);
    RequiredAnimation(fields, "zoravAnimNameWithCable", zoravAnimNameWithCable, target);
  }

  void Activate() override { StartRoutine(DestroySign()); }

 private:
  Routine DestroySign() {
    DisableCurrentRenderer();
    // The match is exact and against a literal: renaming the cable idle on the skeleton without
    // changing it here would leave the plain ending in every case.
    if (target->currentlyPlayingAnim == "anim02_idle_cable") zoravAnimName = zoravAnimNameWithCable;
    FinalBlow(*target, zoravAnimName);
    co_await EndOfFrame();
    ActionEnded();
  }

  Ref<InteractiveTarget> target;
  std::string zoravAnimName;
  std::string zoravAnimNameWithCable;
};

// The target takes the drink, with gloves on or without.
class Level27_DrinkAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    fields.Animation("gloveIdleAnim", gloveIdleAnim, target);
    fields.Animation("gloveDieAnim", gloveDieAnim, target);
    fields.Animation("dieAnim", dieAnim, target);
  }

  void Activate() override { StartRoutine(DestroySign()); }

 private:
  Routine DestroySign() {
    DisableCurrentRenderer();
    // The idle to look for is a field here, so content can rename it. With the defaults,
    // "anim04_idleWithGloves" turns dieAnim into "anim03_die_gloves".
    if (target->currentlyPlayingAnim == gloveIdleAnim) dieAnim = gloveDieAnim;
    FinalBlow(*target, dieAnim);
    co_await NextFrame();
    ActionEnded();
  }

  Ref<InteractiveTarget> target;
  std::string gloveIdleAnim = "anim04_idleWithGloves";
  std::string gloveDieAnim = "anim03_die_gloves";
  std::string dieAnim = "anim03_die";
};

// Two friends look on as the target goes, with the hat or without.
class Level58_DieAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    fields.Animation("zoravAnimName", zoravAnimName, target);
    fields.Animation("zoravAnimWithHatName", zoravAnimWithHatName, target);
    fields.Required("friend1Target", friend1Target);
    // Declared against friend1Target rather than target, since SideStep plays it on that friend.
    RequiredAnimation(fields, "friend1DieAnimName", friend1DieAnimName, friend1Target);
    fields.Required("friend2Target", friend2Target);
    RequiredAnimation(fields, "friend2DieAnimName", friend2DieAnimName, friend2Target);
  }

  void Activate() override { StartRoutine(DestroySign()); }

 private:
  Routine DestroySign() {
    // Nothing is awaited between these calls and FinalBlow, so both friends and the target get
    // their animations in the same frame.
    SideStep(*friend1Target, friend1DieAnimName);
    SideStep(*friend2Target, friend2DieAnimName);
    DisableCurrentRenderer();
    // Only the target's ending varies; the friends' steps are the same with the hat or without.
    if (target->currentlyPlayingAnim == "anim02_hat") zoravAnimName = zoravAnimWithHatName;
    FinalBlow(*target, zoravAnimName);
    co_await EndOfFrame();
    ActionEnded();
  }

  Ref<InteractiveTarget> target;
  std::string zoravAnimName = "anim03_die";
  std::string zoravAnimWithHatName = "anim03_die2_withHat";
  Ref<InteractiveTarget> friend1Target;
  std::string friend1DieAnimName;
  Ref<InteractiveTarget> friend2Target;
  std::string friend2DieAnimName;
};

}  // namespace

void RegisterEndingVariants(TypeRegistry& types) {
  types.Add<Level116_DieAction, Level192_DieAction, Level27_DrinkAction, Level58_DieAction>();
}

}  // namespace morvane::game
