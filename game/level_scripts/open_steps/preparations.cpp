/*
 * Changes the scene on the way to the solution: a coroutine starts an animation on a target, waits
 * a fixed time or a frame, switches on what comes next if there is such a thing, and calls
 * ActionEnded. Input is never locked here. The helper chosen decides how the animation is played,
 * with NewIdle for a pose that is to last. One action can also end in FinalBlow, when its flag
 * marks it as the last tap.
 */
#include "game/level_play/interactables/steps.h"
#include "game/level_scripts/common/script_fields.h"
#include "game/level_scripts/families.h"

// Steps towards the solution. Input stays open.

namespace morvane::game {
namespace {

// The balloon lifts the target, who stays up there.
class Level157_BaloonAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    RequiredAnimation(fields, "flyinUpAnim", flyinUpAnim, target);
    RequiredAnimation(fields, "flyingIdle", flyingIdle, target);
  }

  void Activate() override { StartRoutine(DestroySign()); }

 private:
  // The way up gets 1.95 seconds, then the new idle takes over, and ActionEnded comes at 3.11.
  // These times are fixed, so they have to be kept in step with the length of flyinUpAnim.
  Routine DestroySign() {
    DisableCurrentRenderer();
    MainStep(*target, flyinUpAnim);
    co_await Seconds(1.95f);
    NewIdle(*target, flyingIdle);
    co_await Seconds(1.16f);
    ActionEnded();
  }

  Ref<InteractiveTarget> target;
  std::string flyinUpAnim;
  std::string flyingIdle;
};

// The engine starts, and car and man shake along with it.
class Level160_TapToCarAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("targetMan", targetMan);
    fields.Required("targetCar", targetCar).Check([this] { return CheckCarSkeleton(); });
    // One name serves both, so the car and the man each need an animation called this.
    RequiredAnimation(fields, "tapAnimName", tapAnimName, targetCar, targetMan);
    fields.Required("exhaustSmokeEffect", exhaustSmokeEffect);
  }

  void Activate() override { StartRoutine(DestroySign()); }

 private:
  // The engine shakes the car's own skeleton, whichever skeleton the car as a target plays.
  std::string CheckCarSkeleton() const {
    // An unset car gets no message from here, as Required covers that case; testing it first also
    // avoids dereferencing null.
    return targetCar && !targetCar->Self().Get<Skeleton>() ? "needs a Skeleton on its own object" : "";
  }

  Routine DestroySign() {
    exhaustSmokeEffect->SetActive(true);
    // Relies on CheckCarSkeleton, since the result of Get is dereferenced without a test. The man
    // is set going in the same step, so both begin to shake together.
    DirectLooping(*targetCar->Self().Get<Skeleton>(), tapAnimName);
    NewIdle(*targetMan, tapAnimName);
    co_await Seconds(0.5f);
    ActionEnded();
  }

  Ref<InteractiveTarget> targetMan;
  Ref<InteractiveTarget> targetCar;
  std::string tapAnimName;
  Ref<SceneObject> exhaustSmokeEffect;
};

// Each tap cracks the mirror further, and the last one lets out what is in it.
class Level207_TapAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    RequiredIf(fields, "targetCharacter", targetCharacter, isLastAnim);
    fields.Required("targetMirror", targetMirror);
    fields.Animation("characterAnimName", characterAnimName, targetCharacter);
    fields.Animation("mirrorAnimName", mirrorAnimName, targetMirror);
    fields.Optional("isLastAnim", isLastAnim);
    fields.Optional("objectToActivate", objectToActivate);
  }

  void Activate() override { StartRoutine(DestroySign()); }

 private:
  Routine DestroySign() {
    DisableCurrentRenderer();
    // The last tap removes the mirror and strikes the character; earlier taps touch the mirror
    // alone, so targetCharacter may stay empty for them. Nothing here counts taps: whether this is
    // the last one comes from the field.
    if (isLastAnim) {
      targetMirror->Self().SetActive(false);
      FinalBlow(*targetCharacter, characterAnimName);
    } else {
      SideStep(*targetMirror, mirrorAnimName);
    }
    co_await NextFrame();
    // Happens on both branches, a frame after the animation call.
    if (objectToActivate) objectToActivate->SetActive(true);
    ActionEnded();
  }

  Ref<InteractiveTarget> targetCharacter;
  Ref<InteractiveTarget> targetMirror;
  std::string characterAnimName;
  std::string mirrorAnimName;
  bool isLastAnim = false;
  Ref<SceneObject> objectToActivate;
};

// The tree is shaken until something drops out of it.
class Level42_TreeAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    RequiredAnimation(fields, "treeShakingAnimName", treeShakingAnimName, target);
    fields.Required("looptime", looptime);
    fields.Required("tobeActivated", tobeActivated);
  }

  void Activate() override { StartRoutine(DieAction()); }

 private:
  Routine DieAction() {
    target->PlayAnimationForTarget(treeShakingAnimName, {.loopTime = looptime});
    // Fixed, whatever looptime says: a longer shake does not delay tobeActivated.
    co_await Seconds(2);
    tobeActivated->SetActive(true);
    ActionEnded();
  }

  Ref<InteractiveTarget> target;
  std::string treeShakingAnimName;
  int looptime = 0;
  Ref<SceneObject> tobeActivated;
};

}  // namespace

// An action left out of this list stays unknown to the registry.
void RegisterPreparations(TypeRegistry& types) {
  types.Add<Level157_BaloonAction, Level160_TapToCarAction, Level207_TapAction, Level42_TreeAction>();
}

}  // namespace morvane::game
