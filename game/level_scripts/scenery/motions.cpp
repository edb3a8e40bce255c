/*
 * Sets props of a scene moving, mostly with tweens on objects bound in `Describe`. `Activate`
 * starts a routine, or in one case a pair of tweens with a completion callback, and the move
 * reports its end through `ActionEnded`. Where that call stands among the awaited tweens decides
 * whether the end is reported before or after the motion. The classes share no state with each
 * other.
 */
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "game/level_play/interactables/steps.h"
#include "game/level_scripts/common/depth.h"
#include "game/level_scripts/families.h"

// Moves that only move props. Input stays open.

namespace morvane::game {
namespace {

// The rope is pulled, and the curtains open.
class Level28_CurtainRope final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Optional("moveActivatorFirst", moveActivatorFirst);
    fields.Required("leftSide", leftSide);
    fields.Required("rightSide", rightSide);
    fields.Optional("objectToActivate", objectToActivate);
  }

  void Activate() override { StartRoutine(OpenCurtains()); }

 private:
  Routine OpenCurtains() {
    // Done before the first wait, so the collider is already off while rope and curtains move. The
    // routine does not turn it on again.
    iObject->SetColliderStatus(false);
    // Two yoyo loops make one trip down and one back, half a second each, so the curtains start
    // about a second later.
    if (moveActivatorFirst) co_await tween::LocalMoveY(Self(), -4, 0.5f).Loops(2, LoopType::Yoyo);
    if (objectToActivate) objectToActivate->SetActive(true);
    // Only the right side is awaited, and the left one runs beside it. The last argument is a
    // speed: a side with 4 units to go takes 0.8 seconds, and a left side with farther to go is
    // still moving when the end is reported.
    tween::MoveX(*leftSide, -5, 5).SpeedBased().Eased(Ease::InOutSine);
    co_await tween::MoveX(*rightSide, 5, 5).SpeedBased().Eased(Ease::InOutSine);
    ActionEnded();
  }

  bool moveActivatorFirst = false;
  Ref<SceneObject> leftSide;
  Ref<SceneObject> rightSide;
  Ref<SceneObject> objectToActivate;
};

// The shovel strikes oil.
class Level161_ShovelAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("petrolImage", petrolImage);
    fields.Required("bubleEffect", bubleEffect);
  }

  void Activate() override { StartRoutine(PetrolAction()); }

 private:
  Routine PetrolAction() {
    // The end is reported before the oil moves, so it does not wait for the one-second tween
    // below.
    ActionEnded();
    bubleEffect->SetActive(true);
    co_await tween::LocalMoveY(*petrolImage, -6.7f, 1);
  }

  Ref<SceneObject> petrolImage;
  Ref<SceneObject> bubleEffect;
};

// The branch snaps and falls out of the picture.
class Level22_BranchAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("branch", branch);
    fields.Optional("animTime", animTime);
    fields.Method("DestroyBranch", this, &Level22_BranchAction::DestroyBranch);
  }

  void Activate() override {
    // Both tweens last `animTime`, so the branch turns while it falls. The callback hangs on the
    // fall alone, which reports the end once.
    tween::Rotate(branch->Self(), {0, 0, 30}, animTime);
    tween::LocalMoveY(branch->Self(), -8, animTime)
        .Eased(Ease::Linear)
        .OnComplete({this, &Level22_BranchAction::DestroyBranch});
  }

  // The branch object stays where it fell, as this only reports the end. `Describe` also publishes
  // it by name.
  void DestroyBranch() { ActionEnded(); }

 private:
  Ref<Sprite> branch;
  float animTime = 0.5f;
};

// The bird lets go, and leaves a mark where it lands.
class Level244_BirdAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("birdDropping", birdDropping);
    fields.Required("birdDropped", birdDropped);
  }

  void Activate() override { StartRoutine(DestroySign()); }

 private:
  Routine DestroySign() {
    birdDropping->SetActive(true);
    co_await tween::LocalMoveY(*birdDropping, -2.2f, 0.5f).Eased(Ease::InOutCirc);
    // The mark is shown before the falling piece is hidden, with no wait between, so no frame
    // shows neither.
    birdDropped->SetActive(true);
    birdDropping->SetActive(false);
    ActionEnded();
  }

  Ref<SceneObject> birdDropping;
  Ref<SceneObject> birdDropped;
};

// The bird squeezes one out, and will not be hurried into the next.
class Level34_BirdAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override { fields.Optional("shitEffect", shitEffect); }

  void Activate() override {
    // A second activation during the routine is dropped, and reports no end of its own.
    if (!isShitting) StartRoutine(BirdShit());
  }

 private:
  // Taken from x alone and later written to both x and y, so the bird has to be scaled evenly.
  void Awake() override { initialScale = Self().LocalScale().x; }

  Routine BirdShit() {
    isShitting = true;
    // Without an effect the routine is over at once, and the next activation can come while the
    // 0.3-second squeeze still runs. Killing that tween and restoring the scale keeps the bird
    // from shrinking a little more each time.
    tween::Kill(Self());
    Self().SetLocalScale({initialScale, initialScale, 1});
    tween::Scale(Self(), initialScale * 0.8f, 0.15f).Loops(2, LoopType::Yoyo);
    if (shitEffect) {
      const Ref<SceneObject> dropping = shitEffect.Instantiate(&Self());
      dropping->SetPosition(Nearer(Self(), 0.1f));
      // The effect lives for this second, which also keeps `isShitting` set.
      co_await Seconds(1);
      dropping->Destroy();
    }
    ActionEnded();
    isShitting = false;
  }

  Template shitEffect;

  float initialScale = 1;
  bool isShitting = false;
};

// Something is knocked askew.
class Level52_RotateAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override { fields.Required("objectToRotate", objectToRotate); }

  void Activate() override { StartRoutine(RotateAction()); }

 private:
  Routine RotateAction() {
    co_await tween::Rotate(*objectToRotate, {0, 0, 15}, 0.5f);
    ActionEnded();
  }

  Ref<SceneObject> objectToRotate;
};

// The apple drops, and nobody minds.
class Level61_AppleAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override { fields.Required("appleTargetPos", appleTargetPos); }

  void Activate() override { StartRoutine(DropApple()); }

 private:
  Routine DropApple() {
    // The target's position is read once, when the drop starts. With the target at (2, 3, 0) the
    // apple comes to rest at (2, 2, -0.1).
    co_await tween::Move(Self(), appleTargetPos->Position() + Vec3(0, -1, -0.1f), 0.5f).Eased(Ease::InSine);
    ActionEnded();
  }

  Ref<SceneObject> appleTargetPos;
};

}  // namespace

// The classes sit in an unnamed namespace and cannot be named from other files, so a new one has
// to join this list.
void RegisterSceneryMotions(TypeRegistry& types) {
  types.Add<Level28_CurtainRope, Level161_ShovelAction, Level22_BranchAction, Level244_BirdAction,
            Level34_BirdAction, Level52_RotateAction, Level61_AppleAction>();
}

}  // namespace morvane::game
