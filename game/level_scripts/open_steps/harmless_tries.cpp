/*
 * Plays a reaction on the target and then calls ActionEnded, without a FinalBlow and without
 * locking input. Most reactions go through MainStep inside a coroutine and are timed by fixed
 * waits; the knife drives a skeleton directly and goes on when its animation completes. Props that
 * are changed for the length of a reaction are put back before ActionEnded, or at least begin to
 * change back. The glass stands apart, as it answers to physics contacts and not to Activate.
 */
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/listeners.h"
#include "engine/tween/tweens.h"
#include "game/level_play/interactables/steps.h"
#include "game/level_scripts/common/script_fields.h"
#include "game/level_scripts/families.h"

// Wrong tries that the target shrugs off. Input stays open.

namespace morvane::game {
namespace {

// The drink changes colour, the target is shocked, and the drink changes back.
class Level37_ColorAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    fields.Required("beerRenderer", beerRenderer);
    fields.Required("color", color);
    fields.Required("defaultColor", defaultColor);
    fields.Required("puffEffect", puffEffect);
    fields.Animation("shockAnim", shockAnim, target);
  }

  void Activate() override { StartRoutine(ChangeColor()); }

 private:
  // Neither tint is awaited. The first is done at 0.25 seconds; the second starts at 2 and still
  // has its quarter second to run when ActionEnded is called.
  Routine ChangeColor() {
    DisableCurrentRenderer();
    puffEffect->SetActive(true);
    tween::Tint(*beerRenderer, color, 0.25f);
    MainStep(*target, shockAnim);
    co_await Seconds(2);
    puffEffect->SetActive(false);
    tween::Tint(*beerRenderer, defaultColor, 0.25f);
    ActionEnded();
  }

  Ref<InteractiveTarget> target;
  Ref<Sprite> beerRenderer;
  Color color;
  // The original colour is not read from the sprite, so this has to match it, or the drink ends up
  // in a different shade.
  Color defaultColor;
  Ref<SceneObject> puffEffect;
  std::string shockAnim = "anim02_fail";
};

// The target skids on the peel and kicks it away. The stone is out of reach meanwhile.
class Level109_BananaAnimSet final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    fields.Required("stoneCollider", stoneCollider);
    fields.Animation("bananaSlipperyAnim", bananaSlipperyAnim, target);
    fields.Animation("bananaOutAnim", bananaOutAnim, target);
  }

  void Activate() override { StartRoutine(DestroySign()); }

 private:
  Routine DestroySign() {
    DisableCurrentRenderer();
    // Off for 1.06 + 1.167 = 2.227 seconds. An early exit before it is enabled again would leave
    // the stone out of reach for good.
    stoneCollider->SetEnabled(false);
    MainStep(*target, bananaSlipperyAnim);
    // The waits are fixed and do not follow the animations, so a clip of another length needs a
    // new number here.
    co_await Seconds(1.06f);
    MainStep(*target, bananaOutAnim);
    co_await Seconds(1.167f);
    stoneCollider->SetEnabled(true);
    ActionEnded();
  }

  Ref<InteractiveTarget> target;
  Ref<BoxCollider> stoneCollider;
  std::string bananaSlipperyAnim = "anim02_slippery";
  std::string bananaOutAnim = "anim04_bananaOut";
};

// The wizard breaks off his spell to deal with the knife.
class Level13_KnifeAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    RequiredAnimation(fields, "animName", animName, target);
    fields.Animation("idleAnimName", idleAnimName, target);
    fields.Required("spells", spells);
  }

  // No coroutine runs here: the end of the animation is the cue, and OnAnimationCompleted brings
  // the spells back and ends the action. The animation is therefore played once and not looped.
  void Activate() override {
    DisableCurrentRenderer();
    spells->SetActive(false);
    target->State()
        .SetAnimation(InteractiveTarget::kMainTrack, animName, /*loop=*/false)
        .completed.Add(this, &Level13_KnifeAction::OnAnimationCompleted);
  }

 private:
  void OnAnimationCompleted() {
    // The idle is set by hand, as the animation before it went straight to the skeleton and not
    // through MainStep.
    DirectLooping(*target, idleAnimName);
    spells->SetActive(true);
    ActionEnded();
  }

  Ref<Skeleton> target;
  std::string animName;
  std::string idleAnimName = "anim01_idle";
  Ref<SceneObject> spells;
};

// The spotlight falls, and the target jumps clear.
class Level30_SpotAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    fields.Animation("avoidAnimNAme", avoidAnimNAme, target);
    fields.Required("spot", spot);
  }

  void Activate() override { StartRoutine(DropSpot()); }

 private:
  Routine DropSpot() {
    MainStep(*target, avoidAnimNAme);
    // The target's height is a world position, read once as the fall begins: from y 4 to a target
    // at y -1 the spot drops 5 units in one second. InSine starts slowly and gathers speed, like a
    // fall. The jump has already been started, so the two overlap.
    co_await tween::MoveY(*spot, target->Self().Position().y, 1).Eased(Ease::InSine);
    ActionEnded();
  }

  Ref<InteractiveTarget> target;
  std::string avoidAnimNAme = "anim03_jump";
  Ref<SceneObject> spot;
};

// The needle looks like the answer, and is not.
class Level87_NeedleAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    fields.Animation("fakeAnimName", fakeAnimName, target);
  }

  void Activate() override { StartRoutine(FakeAction()); }

 private:
  Routine FakeAction() {
    // Puts the reaction in the frame after activation.
    co_await NextFrame();
    MainStep(*target, fakeAnimName);
    ActionEnded();
  }

  Ref<InteractiveTarget> target;
  std::string fakeAnimName = "anim01_fakehint";
};

// No action, but a glass that empties when the item "FailItem1" touches it.
class Level8_GlassAction final : public Component, public ITriggerListener, public ICollisionListener {
 public:
  void Describe(Fields& fields) override {
    fields.Required("dolu_kadeh", doluKadeh);
    fields.Required("bos_kadeh", bosKadeh);
  }

  // Goes by the exact object name, so renaming the item breaks the link. Further touches set the
  // same states again and change nothing.
  void OnTriggerEnter(Collider& other) override {
    if (other.Self().Name() != "FailItem1") return;
    doluKadeh->SetActive(false);
    bosKadeh->SetActive(true);
    Log::Info("FailItem1=======================================");
  }

  // Solid contact leaves both glasses as they are and is merely logged.
  void OnCollisionEnter(Collider&) override {
    Log::Info("Collision Enter=======================================");
  }

 private:
  Ref<SceneObject> doluKadeh;
  Ref<SceneObject> bosKadeh;
};

}  // namespace

void RegisterHarmlessTries(TypeRegistry& types) {
  types.Add<Level37_ColorAction, Level109_BananaAnimSet, Level13_KnifeAction, Level30_SpotAction,
            Level87_NeedleAction, Level8_GlassAction>();
}

}  // namespace morvane::game
