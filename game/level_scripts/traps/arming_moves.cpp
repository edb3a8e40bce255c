#include "engine/physics/collider.h"
#include "game/level_play/interactables/interactive_trap.h"
#include "game/level_play/interactables/steps.h"
#include "game/level_play/props/moving_interactive.h"
#include "game/level_scripts/common/script_fields.h"
#include "game/level_scripts/families.h"

// Moves that do no harm themselves, but ready the trap that will.

namespace morvane::game {
namespace {

// Arms the trap on that target's object, unless there is none or it is armed already.
void Arm(InteractiveTarget& trapTarget) {
  const auto trap = trapTarget.Self().Get<InteractiveTrap>();
  if (trap && !trap->isTrapActivated) trap->TrapActivated();
}

// Moves a point of a walker's path three units to the right, and has the walker notice.
void ExtendWalk(SceneObject& point, const Ref<MovingInteractive>& walker) {
  point.SetPosition(point.Position() + Vec3(3, 0, 0));
  if (walker) walker->SetTargetPoints();
}

// With the safety rope gone, the target walks further than before, and into the trap.
class Level71_RemoveSafetyAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("trap", trap);
    fields.Required("characterRightPos", characterRightPos);
    fields.Optional("movingInteractive", movingInteractive);
    fields.Optional("imageToBeActivated", imageToBeActivated);
  }

  void Activate() override { StartRoutine(RemoveRope()); }

 private:
  Routine RemoveRope() {
    DisableCurrentRenderer();
    co_await EndOfFrame();
    if (imageToBeActivated) imageToBeActivated->SetActive(true);
    ExtendWalk(*characterRightPos, movingInteractive);
    trap->TrapActivated();
    ActionEnded();
  }

  Ref<InteractiveTrap> trap;
  Ref<SceneObject> characterRightPos;
  Ref<MovingInteractive> movingInteractive;
  Ref<SceneObject> imageToBeActivated;
};

// The same longer walk, which here opens up the next move. The item is never handed back.
class Level71_NewRemoveSafetyAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("characterRightPos", characterRightPos);
    fields.Optional("movingInteractive", movingInteractive);
    fields.Required("colliderToBeActivated", colliderToBeActivated);
  }

  void Activate() override { StartRoutine(RemoveRope()); }

 private:
  Routine RemoveRope() {
    DisableCurrentRenderer();
    co_await EndOfFrame();
    ExtendWalk(*characterRightPos, movingInteractive);
    colliderToBeActivated->SetEnabled(true);
  }

  Ref<SceneObject> characterRightPos;
  Ref<MovingInteractive> movingInteractive;
  Ref<BoxCollider> colliderToBeActivated;
};

// The mirror turns the wizard's spell back on him.
class Level13_MirrorAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("trapMirrorSceneobject", trapMirrorSceneobject);
    fields.Required("mirrorSpellEffect", mirrorSpellEffect);
    fields.Required("defaultSpell", defaultSpell);
    fields.Required("mirrorEffectAreaCol", mirrorEffectAreaCol);
    fields.Required("target", target);
  }

  void Activate() override {
    DisableCurrentRenderer();
    StartRoutine(MirrorEffect());
  }

 private:
  Routine MirrorEffect() {
    mirrorEffectAreaCol->SetEnabled(false);
    trapMirrorSceneobject->SetActive(true);
    defaultSpell->SetActive(false);
    mirrorSpellEffect->SetActive(true);
    co_await Seconds(0.15f);
    mirrorSpellEffect->SetActive(false);
    mirrorEffectAreaCol->SetEnabled(true);
    target->BeginTrapCheck();
    ActionEnded();
    co_await EndOfFrame();
  }

  Ref<SceneObject> trapMirrorSceneobject;
  Ref<SceneObject> mirrorSpellEffect;
  Ref<SceneObject> defaultSpell;
  Ref<BoxCollider> mirrorEffectAreaCol;
  Ref<InteractiveTarget> target;
};

// The tarpaulin makes a trap of what it is put on.
class Level168_TarpControl final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override { fields.Required("trapTarget", trapTarget); }

  void Activate() override { StartRoutine(DestroySign()); }

 private:
  Routine DestroySign() {
    Arm(*trapTarget);
    co_await NextFrame();
    ActionEnded();
  }

  Ref<InteractiveTarget> trapTarget;
};

// The bird lays the trap. Input stays locked, and the rest of the level plays by itself.
class Level215_BirdControl final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("trapTarget", trapTarget);
    fields.Required("birdTarget", birdTarget).Check([this] { return CheckBird(); });
  }

  void Activate() override { StartRoutine(DestroySign()); }

 private:
  static constexpr const char* kBirdAnimation = "anim02_die";

  std::string CheckBird() const { return CheckAnimation(kBirdAnimation, birdTarget); }

  Routine DestroySign() {
    DisableCurrentRenderer();
    LockInput();
    SideStep(*birdTarget, kBirdAnimation);
    co_await Seconds(0.7f);
    Arm(*trapTarget);
    ActionEnded();
  }

  Ref<InteractiveTarget> trapTarget;
  Ref<InteractiveTarget> birdTarget;
};

}  // namespace

void RegisterArmingMoves(TypeRegistry& types) {
  types.Add<Level71_RemoveSafetyAction, Level71_NewRemoveSafetyAction, Level13_MirrorAction,
            Level168_TarpControl, Level215_BirdControl>();
}

}  // namespace morvane::game
