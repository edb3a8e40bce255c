#include "engine/graphics/particle_system.h"
#include "game/level_play/interactables/steps.h"
#include "game/level_scripts/common/script_fields.h"
#include "game/level_scripts/families.h"

// Last moves that finish two characters off. The level collects one soul, and these let the other go.

namespace morvane::game {
namespace {

// The soul leaves the level, so that it plays on even if the level goes first.
void ReleaseSoul(ParticleSystem& soul) {
  constexpr float kLifetime = 5;
  soul.Self().SetActive(true);
  soul.Self().SetParent(nullptr);
  soul.Play();
  soul.Self().DestroyAfter(kLifetime);
}

// The runner flies off the treadmill, and into the lifter.
class Level178_DieAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("runnerTarget", runnerTarget);
    RequiredAnimation(fields, "runnerDieAnimName", runnerDieAnimName, runnerTarget);
    fields.Required("secondSoul", secondSoul);
    fields.Required("lifterTarget", lifterTarget);
    RequiredAnimation(fields, "lifterDieAnimName", lifterDieAnimName, lifterTarget);
  }

  void Activate() override { StartRoutine(DieAction()); }

 private:
  Routine DieAction() {
    LockInput();
    DirectOnce(*runnerTarget, runnerDieAnimName);
    FinalBlow(*lifterTarget, lifterDieAnimName);
    runnerTarget->targetSkelanim->order = 4;
    lifterTarget->targetSkelanim->order = 0;
    co_await NextFrame();
    ReleaseSoul(*secondSoul);
    ActionEnded();
  }

  Ref<InteractiveTarget> runnerTarget;
  std::string runnerDieAnimName;
  Ref<ParticleSystem> secondSoul;
  Ref<InteractiveTarget> lifterTarget;
  std::string lifterDieAnimName;
};

// Two targets go together. The first ending that is over completes the level.
class Level181_PlayTwoAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target1", target1);
    fields.Required("target2", target2);
    RequiredAnimation(fields, "target1_anim", target1Anim, target1);
    RequiredAnimation(fields, "target2_anim", target2Anim, target2);
    fields.Required("secondSoul", secondSoul);
    fields.Required("bloodPool", bloodPool);
  }

  void Activate() override { StartRoutine(PlayTwoAction()); }

  // The win ignores a second ending only while the soul is in flight. One that came later would win again.
  void Validate() override {
    constexpr float kLongestGap = 1;
    const float gap = DurationOf(target1Anim, *target1) - DurationOf(target2Anim, *target2);
    if (std::abs(gap) > kLongestGap) throw std::invalid_argument("the two endings must end within a second");
  }

 private:
  static float DurationOf(const std::string& animation, const InteractiveTarget& target) {
    const auto skeleton = target.targetSkelanim ? target.targetSkelanim : target.Self().Get<Skeleton>();
    return skeleton ? skeleton->AnimationDuration(animation) : 0;
  }

  Routine PlayTwoAction() {
    DisableCurrentRenderer();
    FinalBlow(*target1, target1Anim);
    FinalBlow(*target2, target2Anim);
    co_await EndOfFrame();
    ReleaseSoul(*secondSoul);
    bloodPool->Self().SetActive(true);
    ActionEnded();
  }

  Ref<InteractiveTarget> target1;
  Ref<InteractiveTarget> target2;
  std::string target1Anim;
  std::string target2Anim;
  Ref<ParticleSystem> secondSoul;
  Ref<ParticleSystem> bloodPool;
};

// A bystander shares the target's fate, and its animation's name.
class Level220_DieAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("sideTarget", sideTarget);
    RequiredAnimation(fields, "dieAnimName", dieAnimName, sideTarget, mainTarget);
    fields.Required("secondSoul", secondSoul);
    fields.Required("mainTarget", mainTarget);
  }

  void Activate() override { StartRoutine(DieAction()); }

 private:
  Routine DieAction() {
    DisableCurrentRenderer();
    LockInput();
    SideStep(*sideTarget, dieAnimName);
    FinalBlow(*mainTarget, dieAnimName);
    co_await Seconds(1);
    ReleaseSoul(*secondSoul);
    ActionEnded();
  }

  Ref<InteractiveTarget> sideTarget;
  std::string dieAnimName;
  Ref<ParticleSystem> secondSoul;
  Ref<InteractiveTarget> mainTarget;
};

}  // namespace

void RegisterSecondSouls(TypeRegistry& types) {
  types.Add<Level178_DieAction, Level181_PlayTwoAction, Level220_DieAction>();
}

}  // namespace morvane::game
