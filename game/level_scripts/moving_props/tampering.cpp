/*
 * Plays out the use of an item in three beats: Activate starts a coroutine, the coroutine moves or
 * recolours a prop with a tween, and FinalBlow then gets the target and the name of its animation.
 * The prop's motion is awaited, or matched by a wait, before the blow, so that the cause is seen
 * ahead of its result. The light rope is the exception, as it strikes nobody and gives input back.
 * The actions share no state; each works on the references that its own Describe binds.
 */
#include "engine/tween/tweens.h"
#include "game/level_play/interactables/steps.h"
#include "game/level_scripts/common/script_fields.h"
#include "game/level_scripts/families.h"

// Last moves that pull, push, turn or spoil something.

namespace morvane::game {
namespace {

// Two ropes hang on the stage: one works the lights, the other holds the sandbag.
class Level118_RopeActions final : public IObjectActionBase, public IInteractableAction {
 public:
  // Each routine dereferences just one of the two references, so a light rope must have lights and
  // a sandbag rope must have target, and neither needs the other.
  void Describe(Fields& fields) override {
    fields.Optional("isLightRope", isLightRope);
    RequiredIf(fields, "lights", lights, isLightRope);
    RequiredUnless(fields, "target", target, isLightRope);
    fields.Animation("zoravAnimName", zoravAnimName, target);
  }

  void Activate() override { StartRoutine(isLightRope ? LightRopeAction() : SackRopeAction()); }

 private:
  Routine LightRopeAction() {
    LockInput();
    co_await Pull();
    // Flips the current state, so a second pull undoes the first. No blow falls in this branch,
    // which is why input is reopened afterwards.
    lights->SetActive(!lights->ActiveSelf());
    ReopenInput();
    ActionEnded();
  }

  Routine SackRopeAction() {
    LockInput();
    co_await Pull();
    FinalBlow(*target, zoravAnimName);
    ActionEnded();
  }

  // Two yoyo loops take the rope down to local y -1.35 and back to where it hung, at 0.5 seconds
  // each way, so both routines resume after about one second.
  Tween Pull() { return tween::LocalMoveY(Self(), -1.35f, 0.5f).Loops(2, LoopType::Yoyo); }

  bool isLightRope = false;
  Ref<SceneObject> lights;
  Ref<InteractiveTarget> target;
  std::string zoravAnimName = "anim02_die";
};

// The plunger goes down, and the boulder is no more.
class Level145_TNTAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Optional("delay", delay);
    fields.Required("tntArm", tntArm);
    fields.Required("target", target);
    fields.Animation("endAnimName", endAnimName, target);
    fields.Required("stone", stone);
  }

  void Activate() override { StartRoutine(WaitForDieAnimation()); }

 private:
  Routine WaitForDieAnimation() {
    // Not awaited: the wait that follows has the same length, so the arm is down as the blow
    // lands. With the default 0.2 the blow comes at 0.2 seconds and the stone goes at 0.23.
    tween::LocalMoveY(*tntArm, 0.9f, delay);
    co_await Seconds(delay);
    FinalBlow(*target, endAnimName);
    co_await Seconds(0.03f);
    stone->SetActive(false);
    ActionEnded();
  }

  float delay = 0.2f;
  Ref<SceneObject> tntArm;
  Ref<InteractiveTarget> target;
  std::string endAnimName = "anim02_die";
  Ref<SceneObject> stone;
};

// The cover slides aside, and stays there.
class Level154_CoverAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    fields.Required("otherCover", otherCover);
    fields.Animation("dieAnimName", dieAnimName, target);
  }

  void Activate() override { StartRoutine(MoveCover()); }

 private:
  Routine MoveCover() {
    co_await tween::LocalMoveX(Self(), -0.5f, 1);
    // Nothing is awaited during the swap, so it happens within one frame and no gap shows. The
    // local position is copied as it is, so both covers need parents that sit alike, or otherCover
    // lands elsewhere.
    otherCover->SetActive(true);
    DisableCurrentRenderer();
    otherCover->SetLocalPosition(Self().LocalPosition());
    FinalBlow(*target, dieAnimName);
    ActionEnded();
  }

  Ref<InteractiveTarget> target;
  Ref<SceneObject> otherCover;
  std::string dieAnimName = "anim02_die";
};

// The drink turns a colour that no drink should have. The item is never handed back.
class Level37_PoisonAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    fields.Required("beerRenderer", beerRenderer);
    fields.Required("color", color);
    fields.Animation("zoravAnimName", zoravAnimName, target);
    fields.Required("puffEffect", puffEffect);
  }

  void Activate() override { StartRoutine(PosionBeer()); }

 private:
  Routine PosionBeer() {
    DisableCurrentRenderer();
    LockInput();
    // Runs alongside the wait: the tint is done after a quarter of the second, so the changed
    // colour is seen before the target reacts.
    tween::Tint(*beerRenderer, color, 0.25f);
    puffEffect->SetActive(true);
    co_await Seconds(1);
    FinalBlow(*target, zoravAnimName);
  }

  Ref<InteractiveTarget> target;
  Ref<Sprite> beerRenderer;
  Color color;
  std::string zoravAnimName = "anim03_die";
  Ref<SceneObject> puffEffect;
};

// The cable swings into its socket.
class Level55_CableAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    fields.Animation("zoravAnimName", zoravAnimName, target);
    fields.Required("cableToRotate", cableToRotate);
  }

  void Activate() override { StartRoutine(PlugCable()); }

 private:
  Routine PlugCable() {
    LockInput();
    // The end angles are fixed at zero, so the cable has to be set up with zero rotation as its
    // plugged-in pose.
    co_await tween::Rotate(*cableToRotate, {0, 0, 0}, 0.5f);
    FinalBlow(*target, zoravAnimName);
    ActionEnded();
    co_await EndOfFrame();
  }

  Ref<InteractiveTarget> target;
  std::string zoravAnimName = "anim02_die";
  Ref<SceneObject> cableToRotate;
};

// The clock's hand moves on to the fatal hour. The effect shows only if the item outlives its use.
class Level63_ClockAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    fields.Optional("rotateVector", rotateVector);
    fields.Animation("dieAnim", dieAnim, target);
    fields.Optional("effectToBeEnabled", effectToBeEnabled);
    fields.Optional("effectDelay", effectDelay);
  }

  void Activate() override { StartRoutine(ClockAction()); }

 private:
  Routine ClockAction() {
    LockInput();
    co_await tween::Rotate(Self(), rotateVector, 0.5f).Eased(Ease::InSine);
    FinalBlow(*target, dieAnim);
    // Started as a routine of its own, so effectDelay does not hold up ActionEnded.
    StartRoutine(EnableEffect());
    ActionEnded();
  }

  Routine EnableEffect() {
    if (!effectToBeEnabled) co_return;
    co_await Seconds(effectDelay);
    effectToBeEnabled->SetActive(true);
  }

  Ref<InteractiveTarget> target;
  Vec3 rotateVector{0, 1, -30};
  std::string dieAnim = "anim02_die";
  Ref<SceneObject> effectToBeEnabled;
  float effectDelay = 0;
};

}  // namespace

// The classes sit in an unnamed namespace, so other source files cannot name them; a new action
// has to be listed here to be registered.
void RegisterTampering(TypeRegistry& types) {
  types.Add<Level118_RopeActions, Level145_TNTAction, Level154_CoverAction, Level37_PoisonAction,
            Level55_CableAction, Level63_ClockAction>();
}

}  // namespace morvane::game
