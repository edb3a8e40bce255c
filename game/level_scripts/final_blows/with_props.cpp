/*
 * Four last moves in which a car, a cable, a bean or a roulette wheel moves along with the victim.
 * Activate starts a coroutine that sets off prop and victim with no wait between them and reports
 * ActionEnded without waiting for any clip to finish. One clip carries the end of the level: the
 * victim's in three scripts, the wheel's in Level183_DieAction.
 */
#include "game/level_play/interactables/steps.h"
#include "game/level_scripts/common/script_fields.h"
#include "game/level_scripts/families.h"

// Last moves in which an animated prop plays along with the ending.

namespace morvane::game {
namespace {

// The car goes off, and takes the man with it.
class Level160_DieAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("targetCar", targetCar);
    fields.Required("targetMan", targetMan);
    // The same clip name is played on the car and on the man, so both need a clip called that. It
    // starts out as anim03_die.
    OptionalAnimation(fields, "dieAnim", dieAnim, targetCar, targetMan);
    fields.Required("effectToDeActivate", effectToDeActivate);
    fields.Required("effectToBeActivated", effectToBeActivated);
  }

  void Activate() override { StartRoutine(DestroySign()); }

 private:
  Routine DestroySign() {
    DisableCurrentRenderer();
    // The car is a bare Skeleton and not an InteractiveTarget, so it is played with DirectOnce,
    // while the blow goes to the man.
    DirectOnce(*targetCar, dieAnim);
    FinalBlow(*targetMan, dieAnim);
    // The effects swap in the step in which both clips start, not when they end. ActionEnded
    // follows 0.5 s later.
    effectToDeActivate->SetActive(false);
    effectToBeActivated->SetActive(true);
    co_await Seconds(0.5f);
    ActionEnded();
  }

  Ref<Skeleton> targetCar;
  Ref<InteractiveTarget> targetMan;
  std::string dieAnim = "anim03_die";
  Ref<SceneObject> effectToDeActivate;
  Ref<SceneObject> effectToBeActivated;
};

// The cable swings into the pool, and the water sparkles.
class Level171_DieAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    RequiredAnimation(fields, "dieAnimName", dieAnimName, target, cableTarget);
    fields.Required("electricInThePool", electricInThePool);
    fields.Required("cableTarget", cableTarget);
  }

  void Activate() override { StartRoutine(DieAction()); }

 private:
  Routine DieAction() {
    LockInput();
    FinalBlow(*target, dieAnimName);
    SideStep(*cableTarget, dieAnimName);
    // Victim and cable start at 0 s and the water lights up at 0.2 s. The time is fixed, so a
    // cable clip with another swing needs another number.
    co_await Seconds(0.2f);
    electricInThePool->SetActive(true);
    ActionEnded();
  }

  Ref<InteractiveTarget> target;
  std::string dieAnimName;
  Ref<SceneObject> electricInThePool;
  Ref<InteractiveTarget> cableTarget;
};

// The bean shoots out of the soil, and carries the gardener off.
class Level172_DieAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("targetSoil", targetSoil);
    fields.Required("targetCharacter", targetCharacter);
    fields.Required("targetBean", targetBean);
    RequiredAnimation(fields, "dieAnimName", dieAnimName, targetSoil, targetBean, targetCharacter);
  }

  void Activate() override { StartRoutine(DestroySign()); }

 private:
  Routine DestroySign() {
    LockInput();
    DisableCurrentRenderer();
    // Input is locked and the renderer is off during this half second. Soil, bean and gardener
    // then start together, as no wait separates them.
    co_await Seconds(0.5f);
    SideStep(*targetSoil, dieAnimName);
    SideStep(*targetBean, dieAnimName);
    SideFinalBlow(*targetCharacter, dieAnimName);
    ActionEnded();
    co_await NextFrame();
  }

  Ref<InteractiveTarget> targetSoil;
  Ref<InteractiveTarget> targetCharacter;
  Ref<InteractiveTarget> targetBean;
  std::string dieAnimName;
};

// The roulette wheel turns on its player. It is the wheel's animation that completes the level.
class Level183_DieAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("targetVictim", targetVictim);
    fields.Required("targetRulet", targetRulet);
    RequiredAnimation(fields, "victimDieAnimName", victimDieAnimName, targetVictim);
    RequiredAnimation(fields, "ruletDieAnimName", ruletDieAnimName, targetRulet);
  }

  void Activate() override { StartRoutine(DestroySign()); }

 private:
  Routine DestroySign() {
    DisableCurrentRenderer();
    DirectOnce(*targetVictim, victimDieAnimName);
    // The blow goes to the wheel, so its clip sets the moment of victory. With a wheel clip of 2 s
    // and a victim clip of 3 s, the level completes after 2 s.
    FinalBlow(*targetRulet, ruletDieAnimName);
    co_await EndOfFrame();
    ActionEnded();
  }

  Ref<InteractiveTarget> targetVictim;
  Ref<InteractiveTarget> targetRulet;
  std::string victimDieAnimName;
  std::string ruletDieAnimName;
};

}  // namespace

// This list is the only place where the four scripts above are registered.
void RegisterBlowsWithProps(TypeRegistry& types) {
  types.Add<Level160_DieAction, Level171_DieAction, Level172_DieAction, Level183_DieAction>();
}

}  // namespace morvane::game
