/*
 * Plays a target's next animation according to what has already happened to it. The glasses move
 * listens for `OnTaskCompleted` and keeps a flag, while the other two raise that event and pick
 * their ending from the animation the target is in. The hammer raises it 1.5 seconds before its
 * final blow, so a glasses routine that is still waiting does not replace the ending with a new
 * idle.
 */
#include "game/level_play/interactables/steps.h"
#include "game/level_play/state/event_manager.h"
#include "game/level_scripts/common/script_fields.h"
#include "game/level_scripts/families.h"

// Moves that tell the rest of their level that the deed is done, and one that listens.

namespace morvane::game {
namespace {

// The target puts the glasses on, and keeps them on unless the hammer has struck meanwhile.
class Level48_GlassAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    // The two animation names are constants and not fields, so the check on the target covers them
    // as well.
    fields.Required("target", target).Check([this] { return CheckAnimations(); });
  }

  void Activate() override { StartRoutine(DestroySign()); }

 private:
  static constexpr const char* kPutOn = "anim02_glasses";
  static constexpr const char* kWearing = "anim01_idle2_glasses";

  std::string CheckAnimations() const {
    const std::string fault = CheckAnimation(kPutOn, target);
    return fault.empty() ? CheckAnimation(kWearing, target) : fault;
  }

  void OnEnable() override {
    // The flag is not cleared again, so one signal rules out the new idle for good. A signal
    // raised while this component is disabled goes unheard.
    EventManager::OnTaskCompleted.Add(this, [this] { taskCompleted = true; });
  }

  void OnDisable() override { EventManager::OnTaskCompleted.RemoveAll(this); }

  Routine DestroySign() {
    DisableCurrentRenderer();
    MainStep(*target, kPutOn);
    co_await Seconds(4);
    // If the hammer strikes one second after the glasses go on, its final blow falls at 2.5
    // seconds, and at 4 the flag keeps the idle from covering it. The end is reported either way.
    if (!taskCompleted) NewIdle(*target, kWearing);
    ActionEnded();
  }

  Ref<InteractiveTarget> target;

  bool taskCompleted = false;
};

// The pipe bursts over the wiring, and the target goes with the glasses or without.
class Level48_HammerAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    fields.Required("brokenPipe", brokenPipe);
    fields.Required("lighnings", lighnings);
    fields.Animation("zoravAnimName", zoravAnimName, target);
    fields.Animation("zoravAnimWithGlassName", zoravAnimWithGlassName, target);
    fields.Required("oldWaterDriping", oldWaterDriping);
    fields.Required("newWaterDriping", newWaterDriping);
  }

  void Activate() override { StartRoutine(BreakPipe()); }

 private:
  Routine BreakPipe() {
    LockInput();
    brokenPipe->Destroy();
    DisableCurrentRenderer();
    EventManager::OnTaskCompleted.Raise();
    // The drip changes at once, the lightning follows after half a second, and the blow a second
    // after that.
    oldWaterDriping->SetActive(false);
    newWaterDriping->SetActive(true);
    co_await Seconds(0.5f);
    lighnings->SetActive(true);
    co_await Seconds(1);
    // Read after both waits, so glasses put on in the meantime still count. Any animation but the
    // plain idle leads to the ending with glasses.
    const bool isPlainIdle = target->State().CurrentName(InteractiveTarget::kMainTrack) == "anim01_idle";
    FinalBlow(*target, isPlainIdle ? zoravAnimName : zoravAnimWithGlassName);
    ActionEnded();
  }

  Ref<InteractiveTarget> target;
  Ref<SceneObject> brokenPipe;
  Ref<SceneObject> lighnings;
  // By default the plain ending is `anim03_die2` and the one with glasses `anim03_die`, so the
  // names do not tell them apart.
  std::string zoravAnimName = "anim03_die2";
  std::string zoravAnimWithGlassName = "anim03_die";
  Ref<SceneObject> oldWaterDriping;
  Ref<SceneObject> newWaterDriping;
};

// A target who holds the crowbar has a longer ending, with an effect of its own.
class Level59_DieAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    fields.Animation("zoravAnimName", zoravAnimName, target);
    fields.Animation("zoravAnimWithLevyeName", zoravAnimWithLevyeName, target);
    fields.Required("zoravFX", zoravFX);
  }

  void Activate() override { StartRoutine(DestroySign()); }

 private:
  Routine DestroySign() {
    DisableCurrentRenderer();
    EventManager::OnTaskCompleted.Raise();
    // Chosen before `FinalBlow`, while the target is still in the crowbar animation. This
    // overwrites the field, so the choice lasts for later activations too.
    if (target->currentlyPlayingAnim == "anim02_levye") zoravAnimName = zoravAnimWithLevyeName;
    FinalBlow(*target, zoravAnimName);
    // The track is read back after the blow, so the effect goes by what is playing. With the
    // shorter ending the end is reported without a wait.
    if (target->State().CurrentName(InteractiveTarget::kMainTrack) == zoravAnimWithLevyeName) {
      co_await Seconds(3);
      zoravFX->SetActive(true);
    }
    ActionEnded();
  }

  Ref<InteractiveTarget> target;
  std::string zoravAnimName = "anim03_die";
  std::string zoravAnimWithLevyeName = "anim02_levye_die";
  Ref<SceneObject> zoravFX;
};

}  // namespace

void RegisterSignalledMoves(TypeRegistry& types) {
  types.Add<Level48_GlassAction, Level48_HammerAction, Level59_DieAction>();
}

}  // namespace morvane::game
