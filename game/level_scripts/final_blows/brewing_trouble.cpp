/*
 * Shows the danger first, waits, and only then calls FinalBlow, so that the cause is seen before
 * the effect. Activate starts a routine, and that routine switches props or plays a lead-in
 * animation, lets a fixed time pass and ends with the blow and ActionEnded. Where LockInput is
 * called, it comes before the first wait, so that input is already shut while the trouble builds
 * up.
 */
#include "game/level_play/interactables/steps.h"
#include "game/level_scripts/families.h"

// Last moves in which trouble brews for a moment before the final blow.

namespace morvane::game {
namespace {

// The hammer cracks the pipe, and the leak finds the target.
class Level57_HammerAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    fields.Animation("zoravAnimName", zoravAnimName, target);
    fields.Required("brokenImage", brokenImage);
    fields.Required("newWaterDriping", newWaterDriping);
    fields.Required("waterSpreadEffect", waterSpreadEffect);
  }

  void Activate() override { StartRoutine(HammerAction()); }

 private:
  // The waits add up: the broken pipe and the drip show at 0.5 s, the spreading water at 2.5 s,
  // and the blow falls at 3.5 s. Nothing here switches the three effects off again.
  Routine HammerAction() {
    LockInput();
    DisableCurrentRenderer();
    co_await Seconds(0.5f);
    brokenImage->SetActive(true);
    newWaterDriping->SetActive(true);
    co_await Seconds(2);
    waterSpreadEffect->SetActive(true);
    co_await Seconds(1);
    FinalBlow(*target, zoravAnimName);
    ActionEnded();
  }

  Ref<InteractiveTarget> target;
  std::string zoravAnimName = "anim02_die";
  Ref<SceneObject> brokenImage;
  Ref<SceneObject> newWaterDriping;
  Ref<SceneObject> waterSpreadEffect;
};

// A fire catches, and the target notices too late.
class Level115_FireAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    fields.Required("fireFX", fireFX);
    fields.Animation("endAnimName", endAnimName, target);
  }

  void Activate() override { StartRoutine(WaitForDieAnimation()); }

 private:
  Routine WaitForDieAnimation() {
    DisableCurrentRenderer();
    LockInput();
    // The fire is lit before the wait and is left on for the ending, as nothing here puts it out.
    fireFX->SetActive(true);
    co_await Seconds(1.5f);
    FinalBlow(*target, endAnimName);
    ActionEnded();
  }

  Ref<InteractiveTarget> target;
  Ref<SceneObject> fireFX;
  std::string endAnimName = "anim02_die";
};

// One prop is swapped for another, and a second later the target finds out.
class Level156_DieAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    fields.Animation("dieAnim", dieAnim, target);
    fields.Required("objectActivated", objectActivated);
    fields.Required("objectDeactivated", objectDeactivated);
  }

  void Activate() override {
    DisableCurrentRenderer();
    StartRoutine(DestroySign());
  }

 private:
  // Both props change in one step, with no wait between, so no frame shows the two together or
  // neither.
  Routine DestroySign() {
    objectActivated->SetActive(true);
    objectDeactivated->SetActive(false);
    // Input is left open during this second, as LockInput is not called.
    co_await Seconds(1);
    FinalBlow(*target, dieAnim);
    co_await NextFrame();
    ActionEnded();
  }

  Ref<InteractiveTarget> target;
  std::string dieAnim = "anim02_die2";
  Ref<SceneObject> objectActivated;
  Ref<SceneObject> objectDeactivated;
};

// The item goes off, and the target soon after it.
class Level206_DieAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    fields.Animation("dieAnim", dieAnim, target);
    fields.Required("effecToBeActivated", effecToBeActivated);
  }

  void Activate() override { StartRoutine(DestroySign()); }

 private:
  // The item is hidden as its effect appears, so the one takes the other's place. As in
  // Level156_DieAction, LockInput is not called before the wait.
  Routine DestroySign() {
    DisableCurrentRenderer();
    effecToBeActivated->SetActive(true);
    co_await Seconds(0.5f);
    FinalBlow(*target, dieAnim);
    ActionEnded();
  }

  Ref<InteractiveTarget> target;
  std::string dieAnim = "anim02_die";
  Ref<SceneObject> effecToBeActivated;
};

// The camper has one last quiet moment before the shelter goes.
class Level231_DieAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    fields.Animation("idleAnimNameBeforeDie", idleAnimNameBeforeDie, target);
    fields.Animation("zoravAnimName", zoravAnimName, target);
    fields.Required("objectToDeactivate", objectToDeactivate);
  }

  void Activate() override { StartRoutine(DieAction()); }

 private:
  Routine DieAction() {
    LockInput();
    DirectOnce(*target, idleAnimNameBeforeDie);
    // The pause is a number of its own, not the length of idleAnimNameBeforeDie. With a longer
    // animation the blow would come before it is over, and after a shorter one there would be a
    // gap.
    co_await Seconds(2.66f);
    // The shelter goes in the same step as the blow, so that the target is not seen without it
    // beforehand.
    objectToDeactivate->SetActive(false);
    FinalBlow(*target, zoravAnimName);
    ActionEnded();
  }

  Ref<InteractiveTarget> target;
  std::string idleAnimNameBeforeDie = "anim01_idle03";
  std::string zoravAnimName = "anim02_die";
  Ref<SceneObject> objectToDeactivate;
};

// The water rises for four seconds, and then it is too high.
class Level69_DieAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    fields.Animation("waterFillAnimName", waterFillAnimName, target);
    fields.Animation("zoravAnimName", zoravAnimName, target);
  }

  void Activate() override { StartRoutine(DieAction()); }

 private:
  Routine DieAction() {
    LockInput();
    DisableCurrentRenderer();
    // MainStep is not awaited. The wait below is what holds the blow back, so it has to be changed
    // along with the animation.
    MainStep(*target, waterFillAnimName);
    co_await Seconds(4);
    FinalBlow(*target, zoravAnimName);
    ActionEnded();
  }

  Ref<InteractiveTarget> target;
  std::string waterFillAnimName = "anim01_idle02";
  std::string zoravAnimName = "anim02_die";
};

// The tube is opened, and what comes out reaches the target.
class Level87_TubeAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    fields.Animation("dieAnimName", dieAnimName, target);
    fields.Required("tobeActivated", tobeActivated);
  }

  void Activate() override { StartRoutine(DieAction()); }

 private:
  // The tube itself is not hidden, since DisableCurrentRenderer is not called, and what came out
  // is left on after the blow.
  Routine DieAction() {
    LockInput();
    tobeActivated->SetActive(true);
    co_await Seconds(0.7f);
    FinalBlow(*target, dieAnimName);
    ActionEnded();
  }

  Ref<InteractiveTarget> target;
  std::string dieAnimName = "anim02_die";
  Ref<SceneObject> tobeActivated;
};

}  // namespace

// A class missing from this list still compiles, but the registry never hears of it.
void RegisterBrewingTrouble(TypeRegistry& types) {
  types.Add<Level57_HammerAction, Level115_FireAction, Level156_DieAction, Level206_DieAction,
            Level231_DieAction, Level69_DieAction, Level87_TubeAction>();
}

}  // namespace morvane::game
