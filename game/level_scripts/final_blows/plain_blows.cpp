/*
 * Goes from the item's use to FinalBlow with at most one frame's delay, along with a small change
 * to the scene such as a swapped prop or a collider switched off. Activate either does the work in
 * one go or starts a routine with a single wait, which in nearly all of them only keeps
 * ActionEnded a moment apart from the blow. LockInput is called by some of the scripts and left
 * out by the others.
 */
#include "engine/physics/collider.h"
#include "game/level_play/interactables/steps.h"
#include "game/level_scripts/families.h"

// Last moves that are little more than the final blow.

namespace morvane::game {
namespace {

// With the warning sign gone, nothing stops the target.
class Level110_SignAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    fields.Animation("zoravAnimName", zoravAnimName, target);
  }

  void Activate() override { StartRoutine(DestroySign()); }

 private:
  Routine DestroySign() {
    DisableCurrentRenderer();
    FinalBlow(*target, zoravAnimName);
    // The wait puts ActionEnded at the end of the frame, after the blow has been dealt. It also
    // makes this function a coroutine: without any co_await it would be a plain function that
    // returns no Routine.
    co_await EndOfFrame();
    ActionEnded();
  }

  Ref<InteractiveTarget> target;
  std::string zoravAnimName = "anim02_die";
};

// The target takes the item, and regrets it.
class Level113_DieAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    fields.Animation("dieAnimName", dieAnimName, target);
  }

  void Activate() override { StartRoutine(DieAction()); }

 private:
  Routine DieAction() {
    // Input is shut before the blow, so that it is closed already during the frame that passes
    // before ActionEnded.
    LockInput();
    DisableCurrentRenderer();
    FinalBlow(*target, dieAnimName);
    co_await NextFrame();
    ActionEnded();
  }

  Ref<InteractiveTarget> target;
  std::string dieAnimName = "anim02_die";
};

// The vase is put just where it can fall on the target.
class Level52_VaseAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("vaseTarget", vaseTarget);
    fields.Required("target", target);
    fields.Animation("zoravAnimName", zoravAnimName, target);
  }

  void Activate() override { StartRoutine(PlaceVase()); }

 private:
  Routine PlaceVase() {
    DisableCurrentRenderer();
    // The vase in its place is an object of its own. It appears in the same step as the item is
    // hidden, so the vase seems to have moved there.
    vaseTarget->SetActive(true);
    FinalBlow(*target, zoravAnimName);
    co_await EndOfFrame();
    ActionEnded();
  }

  Ref<SceneObject> vaseTarget;
  Ref<InteractiveTarget> target;
  std::string zoravAnimName = "anim02_die";
};

// The patient gets the wrong medicine.
class Level54_MedicineAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    fields.Animation("zoravAnimName", zoravAnimName, target);
  }

  void Activate() override { StartRoutine(ChangeSerum()); }

 private:
  Routine ChangeSerum() {
    LockInput();
    DisableCurrentRenderer();
    // Here the frame passes before the blow, not after it, so the item is hidden a frame earlier
    // than the ending starts, and ActionEnded follows the blow directly.
    co_await NextFrame();
    FinalBlow(*target, zoravAnimName);
    ActionEnded();
  }

  Ref<InteractiveTarget> target;
  std::string zoravAnimName = "anim04_die";
};

// The ending begins, and the vase can no longer be touched.
class Level50_DieAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    fields.Animation("dieAnim", dieAnim, target);
    fields.Required("vaseCollider2D", vaseCollider2D);
  }

  void Activate() override { StartRoutine(DestroySign()); }

 private:
  Routine DestroySign() {
    FinalBlow(*target, dieAnim);
    // Only the collider is switched off. The object it belongs to stays active.
    vaseCollider2D->SetEnabled(false);
    co_await NextFrame();
    ActionEnded();
  }

  Ref<InteractiveTarget> target;
  std::string dieAnim = "anim02_die";
  Ref<BoxCollider> vaseCollider2D;
};

// The water freezes over, and the harpoon is of no more use.
class Level88_DieAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    fields.Animation("dieAnim", dieAnim, target);
    fields.Required("zipkinCollider2D", zipkinCollider2D);
    fields.Required("frozenPlace", frozenPlace);
  }

  void Activate() override { StartRoutine(DestroySign()); }

 private:
  Routine DestroySign() {
    // The ice is shown before the blow, and no wait lies between, so the ending does not start
    // over open water.
    frozenPlace->SetActive(true);
    FinalBlow(*target, dieAnim);
    zipkinCollider2D->SetEnabled(false);
    co_await NextFrame();
    ActionEnded();
  }

  Ref<InteractiveTarget> target;
  std::string dieAnim = "anim02_die";
  Ref<BoxCollider> zipkinCollider2D;
  Ref<SceneObject> frozenPlace;
};

// One snip, and the whole cable gives way to a cut one.
class Level65_CableCutAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    fields.Required("objectToBeEnabled", objectToBeEnabled);
    fields.Required("objectToBeDisbled", objectToBeDisbled);
    fields.Animation("dieAnim", dieAnim, target);
  }

  void Activate() override { CutCables(); }

 private:
  // No routine is needed, as nothing waits: the swap of the cables, the blow and ActionEnded all
  // happen within the one call.
  void CutCables() {
    LockInput();
    DisableCurrentRenderer();
    objectToBeEnabled->SetActive(true);
    objectToBeDisbled->SetActive(false);
    FinalBlow(*target, dieAnim);
    ActionEnded();
  }

  Ref<InteractiveTarget> target;
  Ref<SceneObject> objectToBeEnabled;
  Ref<SceneObject> objectToBeDisbled;
  std::string dieAnim = "anim03_die";
};

// What kept the target safe is taken away. The item is never handed back.
class Level6_DieAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    // May be left out in content, which is why Activate tests it before use. Only the Sprite is
    // disabled, not the object that carries it.
    fields.Optional("spriteToDeactivate", spriteToDeactivate);
    fields.Animation("endAnimName", endAnimName, target);
  }

  void Activate() override {
    if (spriteToDeactivate) spriteToDeactivate->SetEnabled(false);
    DisableCurrentRenderer();
    FinalBlow(*target, endAnimName);
  }

 private:
  Ref<InteractiveTarget> target;
  Ref<Sprite> spriteToDeactivate;
  std::string endAnimName = "anim02_die";
};

}  // namespace

void RegisterPlainBlows(TypeRegistry& types) {
  types.Add<Level110_SignAction, Level113_DieAction, Level52_VaseAction, Level54_MedicineAction,
            Level50_DieAction, Level88_DieAction, Level65_CableCutAction, Level6_DieAction>();
}

}  // namespace morvane::game
