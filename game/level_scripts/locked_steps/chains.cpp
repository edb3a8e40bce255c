/*
 * Three scripts that sit on several items of a level, each item playing one link of a chain.
 * Activate starts a coroutine that locks input, plays the link, waits a fixed time and then moves
 * play on or lets the level end. The flag isLastAnim either goes into completeLevelAfter or picks
 * the branch that calls FinalBlow. Nothing here counts the links, so the flag must be set on the
 * right item: if no item has it, the chain never wins.
 */
#include "game/level_play/interactables/steps.h"
#include "game/level_scripts/common/script_fields.h"
#include "game/level_scripts/families.h"

// One script on several items, each of which brings out the next. `isLastAnim` marks the one that wins.

namespace morvane::game {
namespace {

// The gambler wins another round, until he wins one too many.
class Level167_TapAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("targetCompanion", targetCompanion);
    fields.Required("targetGambler", targetGambler);
    fields.Required("targetMoney", targetMoney);
    RequiredAnimation(fields, "companionAnimName", companionAnimName, targetCompanion);
    RequiredAnimation(fields, "gamblerAnimName", gamblerAnimName, targetGambler);
    RequiredAnimation(fields, "moneyAnimName", moneyAnimName, targetMoney);
    fields.Optional("isLastAnim", isLastAnim);
    fields.Optional("objectToActivate", objectToActivate);
  }

  void Activate() override { StartRoutine(DestroySign()); }

 private:
  Routine DestroySign() {
    DisableCurrentRenderer();
    LockInput();
    // Between rounds the companion is left in a loop, so he stays in motion until the next item is
    // used. In the last round he plays once.
    if (isLastAnim) {
      DirectOnce(*targetCompanion, companionAnimName);
    } else {
      DirectLooping(*targetCompanion, companionAnimName);
    }
    DirectOnce(*targetMoney, moneyAnimName);
    // The flag decides what this one call does: with false the gambler plays his clip and the
    // level goes on, with true the end of the clip wins it.
    targetGambler->PlayAnimationForTarget(gamblerAnimName, {.completeLevelAfter = isLastAnim});
    co_await Seconds(4.2f);
    // After an ordinary round input reopens at 4.2 s. After the last it stays locked, so no
    // further tap can start a step over the ending.
    if (!isLastAnim) {
      ReopenInput();
      ContinueHint();
    }
    // This runs after the wait, so the object appears 4.2 s into the round, in the same step in
    // which input reopens.
    if (objectToActivate) objectToActivate->SetActive(true);
    ActionEnded();
  }

  Ref<InteractiveTarget> targetCompanion;
  Ref<InteractiveTarget> targetGambler;
  Ref<InteractiveTarget> targetMoney;
  std::string companionAnimName;
  std::string gamblerAnimName;
  std::string moneyAnimName;
  bool isLastAnim = false;
  Ref<SceneObject> objectToActivate;
};

// The crack grows with every tap. Input reopens even after the last.
class Level212_TapAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    RequiredAnimation(fields, "animName", animName, target);
    fields.Required("crackToActivate", crackToActivate);
    fields.Optional("isLastAnim", isLastAnim);
  }

  void Activate() override { StartRoutine(FriendDieAction()); }

 private:
  Routine FriendDieAction() {
    LockInput();
    crackToActivate->SetActive(true);
    DisableCurrentRenderer();
    target->PlayAnimationForTarget(animName, {.completeLevelAfter = isLastAnim});
    co_await Seconds(1.5f);
    ReopenInput();
    ContinueHint();
    ActionEnded();
    // The item switches itself off in the very last statement. Any earlier, and the rest of the
    // routine would run on an inactive object.
    Self().SetActive(false);
  }

  Ref<InteractiveTarget> target;
  std::string animName;
  Ref<SceneObject> crackToActivate;
  bool isLastAnim = false;
};

// One figure vanishes and the next takes its turn. When the last has vanished, the level is won at once.
class Level227_DragAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("nextTarget", nextTarget);
    fields.Animation("idleAnimName", idleAnimName, nextTarget);
    fields.Optional("objectToActivate", objectToActivate);
    fields.Required("currentTargetToDeactivate", currentTargetToDeactivate);
    fields.Optional("isLastAnim", isLastAnim);
  }

  void Activate() override { StartRoutine(DragAction()); }

 private:
  Routine DragAction() {
    currentTargetToDeactivate->SetVisible(false);
    LockInput();
    if (objectToActivate) objectToActivate->SetActive(true);
    co_await Seconds(1.8f);
    // The last link hides nextTarget too, 1.8 s after the current figure, and gives it the blow.
    // Both branches dereference nextTarget, so even the last item needs one; idleAnimName is read
    // only in the other branch.
    if (isLastAnim) {
      nextTarget->targetSkelanim->SetVisible(false);
      FinalBlow(*nextTarget, "");
    } else {
      NewIdle(*nextTarget, idleAnimName);
    }
    ReopenInput();
    ContinueHint();
    ActionEnded();
  }

  Ref<InteractiveTarget> nextTarget;
  std::string idleAnimName;
  Ref<SceneObject> objectToActivate;
  Ref<Skeleton> currentTargetToDeactivate;
  bool isLastAnim = false;
};

}  // namespace

// A new link script has to join this list to be registered.
void RegisterChains(TypeRegistry& types) {
  types.Add<Level167_TapAction, Level212_TapAction, Level227_DragAction>();
}

}  // namespace morvane::game
