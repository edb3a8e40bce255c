#include "engine/scene/event_list.h"
#include "engine/tween/tweens.h"
#include "game/level_play/interactables/steps.h"
#include "game/level_play/runtime/level_manager.h"
#include "game/level_scripts/families.h"

// Wrong tries that keep the player out while they play. They do not continue the hint.

namespace morvane::game {
namespace {

// The magnifier makes a pretty spot of light, and nothing more.
class Level166_MagnifierAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override { fields.Required("magnifierLight", magnifierLight); }

  void Activate() override { StartRoutine(MagnifierAction()); }

 private:
  Routine MagnifierAction() {
    LockInput();
    magnifierLight->SetActive(true);
    co_await Seconds(1.5f);
    magnifierLight->SetActive(false);
    ReopenInput();
    ActionEnded();
  }

  Ref<SceneObject> magnifierLight;
};

// The rubbish stinks, but the target gets over it.
class Level229_RubbishAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    fields.Animation("fakeAnimName", fakeAnimName, target);
    fields.Required("greenSmoke", greenSmoke);
  }

  void Activate() override { StartRoutine(DestroySign()); }

 private:
  Routine DestroySign() {
    LockInput();
    greenSmoke->SetActive(true);
    MainStep(*target, fakeAnimName);
    co_await Seconds(2);
    ReopenInput();
    greenSmoke->SetActive(false);
    ActionEnded();
  }

  Ref<InteractiveTarget> target;
  std::string fakeAnimName = "anim01_idle02";
  Ref<SceneObject> greenSmoke;
};

// The target tries the hat on for a second.
class Level40_HatAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override { fields.Required("hat", hat); }

  void Activate() override { StartRoutine(PutHat()); }

 private:
  Routine PutHat() {
    LockInput();
    DisableCurrentRenderer();
    LevelManager::CurrentLevel()->objectInAction = iObject;
    hat->SetActive(true);
    co_await Seconds(1);
    hat->SetActive(false);
    LevelManager::CurrentLevel()->EndCurrentObjectInAction();
    ReopenInput();
    ActionEnded();
  }

  Ref<SceneObject> hat;
};

// The apple drops on the target, who has an idea. Play goes on when that animation has ended.
class Level43_AppleAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("appleTargetPos", appleTargetPos);
    fields.Required("target", target);
    fields.Required("puff", puff);
    fields.Animation("appleAnimName", appleAnimName, target);
    fields.Optional("appleAnimEnd", appleAnimEndCalls);
  }

  void Activate() override {
    appleAnimEnd.Add(this, &Level43_AppleAction::LightActive);
    StartRoutine(DropApple());
  }

 private:
  Routine DropApple() {
    LockInput();
    co_await tween::Move(Self(), appleTargetPos->Position() + Vec3(0, -1, -0.1f), 0.4f).Eased(Ease::InSine);
    puff->SetActive(true);
    // The level's own calls first, then this script's.
    MainStep(*target, appleAnimName, Callback<>(this, [this, handlers = appleAnimEnd.Handlers()] {
      appleAnimEndCalls.Invoke();
      handlers();
    }));
    DisableCurrentRenderer();
  }

  void LightActive() {
    appleAnimEnd.Remove(this, &Level43_AppleAction::LightActive);
    puff->SetActive(false);
    ReopenInput();
    ActionEnded();
  }

  Ref<SceneObject> appleTargetPos;
  Ref<InteractiveTarget> target;
  Ref<SceneObject> puff;
  std::string appleAnimName = "anim02_apple";

  EventList appleAnimEndCalls;
  Event<> appleAnimEnd;
};

}  // namespace

void RegisterDetours(TypeRegistry& types) {
  types.Add<Level166_MagnifierAction, Level229_RubbishAction, Level40_HatAction, Level43_AppleAction>();
}

}  // namespace morvane::game
