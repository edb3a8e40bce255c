/*
 * Seven steps that move a level forward without winning it. Each Activate starts a coroutine that
 * locks input, changes the scene, waits on a timer or a tween, and then calls ReopenInput,
 * ContinueHint and ActionEnded, in that order. The lock and the reopening sit in the same routine
 * with no early return between them; one added there would leave the player shut out. The classes
 * share no state, and what one step prepares for another lies in the scene objects it switches on.
 */
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "game/level_play/interactables/steps.h"
#include "game/level_scripts/common/script_fields.h"
#include "game/level_scripts/families.h"

// Steps towards the solution that keep the player out while they play, and then continue the hint.

namespace morvane::game {
namespace {

// The blind comes down and lets the sun in, which gives the magnifier and the prism a use.
class Level166_JalousieAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("sunLight", sunLight);
    fields.Required("otherJalousie", otherJalousie);
    fields.Required("magnifierBoxCollider2D", magnifierBoxCollider2D);
    fields.Required("prismBoxCollider2D", prismBoxCollider2D);
  }

  void Activate() override { StartRoutine(MoveAction()); }

 private:
  Routine MoveAction() {
    // Neither tween is awaited: the blind takes 1 s, the light 2 s, and they run side by side. The
    // 2 s wait below covers the longer one, so a change to either duration has to be checked
    // against it.
    tween::LocalMoveY(Self(), -3.95f, 1);
    tween::Fade(*sunLight, 0.5f, 2);
    LockInput();
    co_await Seconds(2);
    otherJalousie->SetActive(true);
    otherJalousie->SetLocalPosition(Self().LocalPosition());
    // Only the picture goes; the object stays active while the routine still has work to do. The
    // blind must carry a Sprite of its own, as the result of Get is used directly.
    Self().Get<Sprite>()->SetEnabled(false);
    ReopenInput();
    ContinueHint();
    // The colliders come on last, when the light is in and the step is otherwise complete, so the
    // magnifier and the prism do not answer to touch ahead of the sun.
    magnifierBoxCollider2D->SetEnabled(true);
    prismBoxCollider2D->SetEnabled(true);
    ActionEnded();
  }

  Ref<Sprite> sunLight;
  Ref<SceneObject> otherJalousie;
  Ref<BoxCollider> magnifierBoxCollider2D;
  Ref<BoxCollider> prismBoxCollider2D;
};

// The target climbs the ladder and stays at the top.
class Level185_LadderAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    RequiredAnimation(fields, "ladderAnimName", ladderAnimName, target);
    RequiredAnimation(fields, "ladderIdleAnimName", ladderIdleAnimName, target);
    fields.Optional("button", button);
  }

  void Activate() override { StartRoutine(PlugCable()); }

 private:
  Routine PlugCable() {
    DisableCurrentRenderer();
    LockInput();
    MainStep(*target, ladderAnimName);
    // This is a timer and not the end of the clip. A ladder clip of another length needs another
    // number here, or the idle will start too early or too late.
    co_await Seconds(2.655f);
    // A loop never ends, so this wins nothing. It does take the target's collider and forget the hint.
    target->PlayAnimationForTarget(ladderIdleAnimName, {.loopTime = PlayOptions::kAsNewIdle,
                                                        .completeLevelAfter = true,
                                                        .isTipGivenForCurrentLevel = false});
    ReopenInput();
    ContinueHint();
    // A level may do without the button, hence the check.
    if (button) button->SetActive(true);
    ActionEnded();
    co_await EndOfFrame();
  }

  Ref<InteractiveTarget> target;
  std::string ladderAnimName;
  std::string ladderIdleAnimName;
  Ref<SceneObject> button;
};

// The cable is cut, and its live end is left sparking.
class Level192_ScissorsAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    RequiredAnimation(fields, "cutCableAnim", cutCableAnim, target);
    RequiredAnimation(fields, "cableCuttedIdleAnim", cableCuttedIdleAnim, target);
    fields.Required("electricEffect", electricEffect);
  }

  void Activate() override { StartRoutine(DestroySign()); }

 private:
  Routine DestroySign() {
    LockInput();
    DisableCurrentRenderer();
    MainStep(*target, cutCableAnim);
    // Counted from the cut, the sparks start at 0.5 s, input reopens and the new idle begins at 2
    // s, and ActionEnded comes at 4 s. The last two seconds therefore run with input already open.
    co_await Seconds(0.5f);
    electricEffect->SetActive(true);
    co_await Seconds(1.5f);
    ReopenInput();
    ContinueHint();
    NewIdle(*target, cableCuttedIdleAnim);
    co_await Seconds(2);
    ActionEnded();
  }

  Ref<InteractiveTarget> target;
  std::string cutCableAnim;
  std::string cableCuttedIdleAnim;
  Ref<SceneObject> electricEffect;
};

// The camper takes five seconds over the tent.
class Level231_TentAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    fields.Animation("idleAnimforTent", idleAnimforTent, target);
  }

  void Activate() override { StartRoutine(TentAction()); }

 private:
  Routine TentAction() {
    LockInput();
    DirectOnce(*target, idleAnimforTent);
    // The five seconds are counted here and do not follow the clip, so idleAnimforTent can be
    // swapped without changing how long the player waits.
    co_await Seconds(5);
    ReopenInput();
    ContinueHint();
    ActionEnded();
  }

  Ref<InteractiveTarget> target;
  std::string idleAnimforTent = "anim01_idle02";
};

// The cable swings round to where it should not be.
class Level233_CableAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override { fields.Required("cableToRotate", cableToRotate); }

  void Activate() override { StartRoutine(PlugCable()); }

 private:
  Routine PlugCable() {
    LockInput();
    // Awaiting the tween itself ties the reopening to the end of the turn. If the 0.5 s is
    // changed, the rest follows without a second number to adjust.
    co_await tween::Rotate(*cableToRotate, {0, 0, -104}, 0.5f);
    ReopenInput();
    ContinueHint();
    ActionEnded();
    co_await EndOfFrame();
  }

  Ref<SceneObject> cableToRotate;
};

// A first tap gets the target to start on something new.
class Level233_FirstTapAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    RequiredAnimation(fields, "firstAnimName", firstAnimName, target);
    RequiredAnimation(fields, "secondAnimName", secondAnimName, target);
    fields.Optional("sceneobjectToActivate", sceneobjectToActivate);
  }

  void Activate() override { StartRoutine(TapAction()); }

 private:
  Routine TapAction() {
    LockInput();
    if (sceneobjectToActivate) sceneobjectToActivate->SetActive(true);
    MainStep(*target, firstAnimName);
    co_await Seconds(2);
    ReopenInput();
    ContinueHint();
    // The first clip has had 2 s by now, and secondAnimName takes over as the target's idle. A
    // first clip of 3 s would lose its last second.
    NewIdle(*target, secondAnimName);
    ActionEnded();
  }

  Ref<InteractiveTarget> target;
  std::string firstAnimName;
  std::string secondAnimName;
  Ref<SceneObject> sceneobjectToActivate;
};

// The glass is topped up from the wrong can, and turns red.
class Level44_GasAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("gasolinedBeerObject", gasolinedBeerObject);
    fields.Required("cleanBeerObject", cleanBeerObject);
    fields.Required("beerRenderer", beerRenderer);
  }

  void Activate() override { StartRoutine(PutGasToGlass()); }

 private:
  Routine PutGasToGlass() {
    DisableCurrentRenderer();
    LockInput();
    // The clean glass is gone for good from here on. beerRenderer is tinted afterwards, so it must
    // not sit on cleanBeerObject.
    cleanBeerObject->Destroy();
    gasolinedBeerObject->SetActive(true);
    // Input stays locked until the colour has fully changed, because the tween is awaited.
    co_await tween::Tint(*beerRenderer, {1, 0, 0, 1}, 0.5f);
    ReopenInput();
    ContinueHint();
    ActionEnded();
  }

  Ref<SceneObject> gasolinedBeerObject;
  Ref<SceneObject> cleanBeerObject;
  Ref<Sprite> beerRenderer;
};

}  // namespace

// Both Level233 scripts are listed, since each is a type of its own and not a stage of the other.
void RegisterSetups(TypeRegistry& types) {
  types.Add<Level166_JalousieAction, Level185_LadderAction, Level192_ScissorsAction, Level231_TentAction,
            Level233_CableAction, Level233_FirstTapAction, Level44_GasAction>();
}

}  // namespace morvane::game
