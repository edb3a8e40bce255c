/*
 * Branches on the animation that the target is in, each action asking at a different moment and in
 * a different way. One looks again a second after its own move, one uses the current animation as
 * its place in a chain, and one decides at the tap whether to start its routine at all. The first
 * two lock input and reopen it before they end; the third locks it and goes on to the final blow.
 */
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "game/level_play/interactables/steps.h"
#include "game/level_scripts/common/script_fields.h"
#include "game/level_scripts/families.h"

// Moves that come out differently by what the target is busy with.

namespace morvane::game {
namespace {

// The target settles into something new after the tap, unless another move has come between.
class Level236_TapAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    RequiredAnimation(fields, "tapAnimName", tapAnimName, target);
    RequiredAnimation(fields, "tapIdleAnimName", tapIdleAnimName, target);
    fields.Required("objectToActivate", objectToActivate);
  }

  void Activate() override { StartRoutine(FriendDieAction()); }

 private:
  Routine FriendDieAction() {
    LockInput();
    MainStep(*target, tapAnimName);
    // A fixed second, whatever the length of the tap animation.
    co_await Seconds(1);
    // If something else was asked of the target during that second, the name no longer matches and
    // the new idle is skipped, so it does not cut that move short. The object below is activated
    // either way.
    if (target->currentlyPlayingAnim == tapAnimName) NewIdle(*target, tapIdleAnimName);
    objectToActivate->SetActive(true);
    ReopenInput();
    ActionEnded();
  }

  Ref<InteractiveTarget> target;
  std::string tapAnimName;
  std::string tapIdleAnimName;
  Ref<SceneObject> objectToActivate;
};

// Three helpings go down well, and the fourth does not. A target who is busy sends the food back.
class Level249_EatAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    RequiredAnimation(fields, "idleAnimName", idleAnimName, target);
    RequiredAnimation(fields, "eatAnim1Name", eatAnim1Name, target);
    RequiredAnimation(fields, "eatAnim2Name", eatAnim2Name, target);
    RequiredAnimation(fields, "eatAnim3Name", eatAnim3Name, target);
    RequiredAnimation(fields, "dieAnimName", dieAnimName, target);
  }

  void Activate() override { StartRoutine(EatAction()); }

 private:
  Routine EatAction() {
    LockInput();
    // Runs before the wait, so that destroyAfterUse is already settled when ActionEnded is called.
    TakeNextHelping();
    co_await NextFrame();
    ReopenInput();
    ContinueHint();
    ActionEnded();
  }

  void TakeNextHelping() {
    // There is no counter: the animation on the main track tells how many helpings are down. Tap
    // by tap it goes from idle to eatAnim1Name, eatAnim2Name, eatAnim3Name and then dieAnimName.
    // The names must differ, because the first match wins: were eatAnim1Name the same as
    // idleAnimName, the chain would never get past its first step.
    const std::string current = target->State().CurrentName(InteractiveTarget::kMainTrack);
    if (current == idleAnimName) {
      Eat(eatAnim1Name);
    } else if (current == eatAnim1Name) {
      Eat(eatAnim2Name);
    } else if (current == eatAnim2Name) {
      Eat(eatAnim3Name);
    } else if (current == eatAnim3Name) {
      target->PlayAnimationForTarget(dieAnimName,
                                     {.completeLevelAfter = true, .isTipGivenForCurrentLevel = false});
    } else {
      iObject->destroyAfterUse = false;
    }
  }

  void Eat(const std::string& animation) {
    // Played as the new idle, so that the helping's name is still the current one when the next
    // tap reads it.
    target->PlayAnimationForTarget(animation,
                                   {.loopTime = PlayOptions::kAsNewIdle, .isTipGivenForCurrentLevel = false});
  }

  Ref<InteractiveTarget> target;
  std::string idleAnimName;
  std::string eatAnim1Name;
  std::string eatAnim2Name;
  std::string eatAnim3Name;
  std::string dieAnimName;
};

// The woofer stops, and the bottle on it tips over the singer. While the singer drinks, the switch only
// enables `boxCollider`. The item is never handed back.
class Level30_SwitchAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    fields.Required("waterBottle", waterBottle);
    fields.Required("woofer", woofer);
    fields.Required("lightningEffect", lightningEffect);
    fields.Animation("endAnimName", endAnimName, target);
    fields.Required("switchImage", switchImage);
    fields.Required("switchOffImage", switchOffImage);
    fields.Required("boxCollider", boxCollider);
  }

  void Activate() override {
    // Looked up afresh at each tap. A target without a skeleton counts as not drinking, and the
    // switch goes off.
    targetSkelanim = target->targetSkelanim;
    if (targetSkelanim && targetSkelanim->State().ToString() == "anim02_drink") {
      boxCollider->SetEnabled(true);
    } else {
      StartRoutine(TurnOffSwitch());
    }
  }

 private:
  void Awake() override {
    // Both shakes loop without end and last 0.15 seconds a round, so they keep step with each
    // other until TurnOffSwitch kills them.
    tween::PunchScale(*woofer, {0.01f, 0.01f, 0}, 0.15f, /*vibrato=*/10, /*elasticity=*/0)
        .Loops(Tween::kEndless)
        .Eased(Ease::Linear);
    tween::PunchPosition(*woofer, {0.15f, 0, 0}, 0.15f, /*vibrato=*/10, /*elasticity=*/1)
        .Loops(Tween::kEndless)
        .Eased(Ease::Linear);
  }

  Routine TurnOffSwitch() {
    LockInput();
    if (const auto bottle = waterBottle->Get<InteractiveObject>()) bottle->SetColliderStatus(false);
    tween::Kill(*woofer);
    // Lifted one level up, out of the parent it stood under, before it moves on its own. The
    // bottle must have a parent, as the call goes through it.
    waterBottle->SetParent(waterBottle->Parent()->Parent());
    switchImage->image = switchOffImage;
    // Not awaited: the tilt and the fall share the same second, and the routine goes on once the
    // bottle is level with the target's position.
    tween::Rotate(*waterBottle, {0, 0, 60}, 1);
    co_await tween::MoveY(*waterBottle, target->Self().Position().y, 1).Eased(Ease::InSine);
    lightningEffect->SetActive(true);
    FinalBlow(*target, endAnimName);
  }

  Ref<InteractiveTarget> target;
  Ref<SceneObject> waterBottle;
  Ref<SceneObject> woofer;
  Ref<SceneObject> lightningEffect;
  std::string endAnimName = "anim04_die2";
  Ref<Sprite> switchImage;
  Image switchOffImage;
  Ref<BoxCollider> boxCollider;

  Ref<Skeleton> targetSkelanim;
};

}  // namespace

void RegisterTimelyMoves(TypeRegistry& types) {
  types.Add<Level236_TapAction, Level249_EatAction, Level30_SwitchAction>();
}

}  // namespace morvane::game
