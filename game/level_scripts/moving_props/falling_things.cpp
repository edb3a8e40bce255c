/*
 * Five endings in which something comes down and the target gets FinalBlow. Activate starts a
 * coroutine that moves the object by tween. Four scripts await that tween, so the blow comes on
 * landing; Level31_ScissorAction lets its ropes swing on while the blow plays. Objects that a
 * tween moves or fades are destroyed, swapped or reparented only after it has finished, and that
 * order has to be kept.
 */
#include "engine/tween/tweens.h"
#include "game/level_play/interactables/steps.h"
#include "game/level_play/props/moving_interactive.h"
#include "game/level_scripts/common/script_fields.h"
#include "game/level_scripts/families.h"

// Last moves that bring something down.

namespace morvane::game {
namespace {

// The sign drops on the target, and stays on that bone through the ending.
class Level112_SignAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    fields.Animation("zoravAnimName", zoravAnimName, target);
    fields.Required("signObject", signObject);
    fields.Required("fxBone", fxBone);
    fields.Required("spriteToDisable", spriteToDisable);
  }

  void Activate() override { StartRoutine(SignFallAction()); }

 private:
  Routine SignFallAction() {
    LockInput();
    spriteToDisable->SetEnabled(false);
    // The bone's height is read once, when the tween is made. If the target moves during the 0.3
    // s, the sign still lands at the old height.
    co_await tween::MoveY(*signObject, fxBone->Position().y, 0.3f).Eased(Ease::InSine);
    // The sign is hung on the bone after its fall and before the blow, so the bone carries it from
    // the start of the ending.
    signObject->SetParent(fxBone);
    FinalBlow(*target, zoravAnimName);
    ActionEnded();
  }

  Ref<InteractiveTarget> target;
  std::string zoravAnimName = "anim03_die";
  Ref<SceneObject> signObject;
  Ref<SceneObject> fxBone;
  Ref<Sprite> spriteToDisable;
};

// The needle pops the balloon, and the weight under it comes down.
class Level14_NeedleAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    RequiredAnimation(fields, "targetDieAnim", targetDieAnim, target);
    fields.Required("baloonParent", baloonParent);
    fields.Optional("finalYPos", finalYPos);
    fields.Required("baloonImageSceneobject", baloonImageSceneobject);
    fields.Required("bloodEffect", bloodEffect);
    fields.Required("weight", weight);
  }

  void Activate() override {
    // The balloon may have a MovingInteractive that drives it. It is removed first, so that it
    // cannot pull against the fall.
    if (const auto mover = baloonParent->Get<MovingInteractive>()) mover->Destroy();
    // The old tweens have to be killed before the next line, or the new rotation would be killed
    // along with them.
    tween::Kill(*baloonParent);
    // The balloon is set upright over 0.25 s, the same time that its fall takes in FallBaloon.
    tween::Rotate(*baloonParent, {0, 0, 0}, 0.25f);
    StartRoutine(FallBaloon());
  }

 private:
  Routine FallBaloon() {
    baloonImageSceneobject->SetActive(false);
    co_await tween::LocalMoveY(*baloonParent, finalYPos, 0.25f).Eased(Ease::InSine);
    bloodEffect->SetActive(true);
    // The fade is not awaited, so the blow starts while the weight is still fading over 0.5 s. The
    // callback holds its own copy of the Ref and does not capture this, so it can run without the
    // needle.
    tween::Fade(*weight, 0, 0.5f).OnComplete([faded = weight] { OnWeightReachedTarget(*faded); });
    FinalBlow(*target, targetDieAnim);
    ActionEnded();
  }

  // Static, because the needle is gone by then.
  static void OnWeightReachedTarget(Sprite& faded) { faded.Self().Destroy(); }

  Ref<InteractiveTarget> target;
  std::string targetDieAnim;
  Ref<SceneObject> baloonParent;
  float finalYPos = -1;
  Ref<SceneObject> baloonImageSceneobject;
  Ref<SceneObject> bloodEffect;
  Ref<Sprite> weight;
};

// The rope is cut, and its two ends swing down.
class Level31_ScissorAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    fields.Required("fullRope", fullRope);
    fields.Required("leftRope", leftRope);
    fields.Required("rightRope", rightRope);
    fields.Animation("endAnimName", endAnimName, target);
  }

  void Activate() override { StartRoutine(CutTheRope()); }

 private:
  Routine CutTheRope() {
    DisableCurrentRenderer();
    fullRope->SetActive(false);
    leftRope->SetActive(true);
    // The two halves turn in opposite directions, to -90 and 90, and neither turn is awaited. The
    // blow comes at the end of the frame, so nearly all of the 0.5 s swing runs alongside the
    // ending.
    tween::Rotate(*leftRope, {0, 0, -90}, 0.5f);
    rightRope->SetActive(true);
    tween::Rotate(*rightRope, {0, 0, 90}, 0.5f);
    co_await EndOfFrame();
    FinalBlow(*target, endAnimName);
    ActionEnded();
  }

  Ref<InteractiveTarget> target;
  Ref<SceneObject> fullRope;
  Ref<SceneObject> leftRope;
  Ref<SceneObject> rightRope;
  std::string endAnimName = "anim03_die";
};

// The lamp's cord is cut, and the lamp falls.
class Level39_CutAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    fields.Required("light", light);
    fields.Required("lightTargetPos", lightTargetPos);
    fields.Optional("spriteToDisable", spriteToDisable);
    fields.Optional("destroyLightAfter", destroyLightAfter);
    fields.Animation("zoravAnimName", zoravAnimName, target);
    fields.Optional("delay", delay);
    fields.Optional("effect", effect);
    fields.Optional("puffEffect", puffEffect);
    fields.Optional("toBeDeactivated", toBeDeactivated);
  }

  void Activate() override { StartRoutine(CutTheRope()); }

 private:
  Routine CutTheRope() {
    DisableCurrentRenderer();
    if (spriteToDisable) spriteToDisable->SetEnabled(false);
    // With SpeedBased the 5 is a speed and not a duration: a lamp 10 units above its mark takes 2
    // s, one 2.5 units above it takes 0.5 s. The fall thus adapts to where the level hangs the
    // lamp.
    co_await tween::Move(*light, lightTargetPos->Position(), 5).SpeedBased().Eased(Ease::InSine);
    // The lamp is destroyed by default once it has landed. The effects are switched on afterwards,
    // so neither may be the lamp object itself.
    if (destroyLightAfter) light->Destroy();
    if (effect) effect->SetActive(true);
    if (puffEffect) puffEffect->SetActive(true);
    // The delay counts from the landing, not from the cut, and starts out as 0.
    co_await Seconds(delay);
    FinalBlow(*target, zoravAnimName);
    if (toBeDeactivated) toBeDeactivated->SetActive(false);
    ActionEnded();
  }

  Ref<InteractiveTarget> target;
  Ref<SceneObject> light;
  Ref<SceneObject> lightTargetPos;
  Ref<Sprite> spriteToDisable;
  bool destroyLightAfter = true;
  std::string zoravAnimName = "anim02_die";
  float delay = 0;
  Ref<SceneObject> effect;
  Ref<SceneObject> puffEffect;
  Ref<SceneObject> toBeDeactivated;
};

// The ball lands on the loudspeaker, and sparks fly.
class Level187_DieAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    fields.Required("speaker", speaker);
    RequiredAnimation(fields, "dieAnimName", dieAnimName, speaker, target);
    fields.Required("ball", ball);
    fields.Required("otherBall", otherBall);
    fields.Required("electricEffect", electricEffect);
  }

  void Activate() override { StartRoutine(FriendDieAction()); }

 private:
  Routine FriendDieAction() {
    LockInput();
    // otherBall serves twice: its position marks the landing spot, and it then replaces the ball
    // that flew there.
    co_await tween::Move(*ball, otherBall->Position(), 0.3f);
    electricEffect->SetActive(true);
    // The second ball comes on before the first goes off, and no wait lies between, so no frame is
    // drawn without a ball.
    otherBall->SetActive(true);
    ball->SetActive(false);
    // Speaker and target play the same clip name, but only the target's clip completes the level.
    SideStep(*speaker, dieAnimName);
    FinalBlow(*target, dieAnimName);
    co_await NextFrame();
    ActionEnded();
  }

  Ref<InteractiveTarget> target;
  Ref<InteractiveTarget> speaker;
  std::string dieAnimName;
  Ref<SceneObject> ball;
  Ref<SceneObject> otherBall;
  Ref<SceneObject> electricEffect;
};

}  // namespace

// Scripts missing from this list are not registered, and the unnamed namespace keeps other files
// from adding them.
void RegisterFallingThings(TypeRegistry& types) {
  types.Add<Level112_SignAction, Level14_NeedleAction, Level31_ScissorAction, Level39_CutAction,
            Level187_DieAction>();
}

}  // namespace morvane::game
