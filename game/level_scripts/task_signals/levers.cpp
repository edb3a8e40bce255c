/*
 * Carries out what follows when a lever is thrown. `Activate` raises the event first and then
 * starts a routine that works on the target. Two of the classes lock input and finish with
 * `FinalBlow`, without `ActionEnded`, while the third gives the target a new idle and reports its
 * end. The knife class also throws from a loop begun in `Awake`, which its lever routine stops
 * through a shared flag.
 */
#include "engine/audio/audio_clip.h"
#include "engine/core/random.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "game/level_play/interactables/steps.h"
#include "game/level_play/sound/sound_manager.h"
#include "game/level_play/state/event_manager.h"
#include "game/level_scripts/common/depth.h"
#include "game/level_scripts/families.h"

// The moves that throw a lever. Each raises `OnTaskCompleted`, which swings the lever's arm open.

namespace morvane::game {
namespace {

// The lever turns gravity off. The item is never handed back.
class Level132_GravityAction final : public Component, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    fields.Animation("endAnimName", endAnimName, target);
  }

  void Activate() override {
    EventManager::OnTaskCompleted.Raise();
    StartRoutine(ActivateLewer());
  }

 private:
  Routine ActivateLewer() {
    LockInput();
    FinalBlow(*target, endAnimName);
    // The blow has been dealt by now. The wait is here because a `Routine` function needs a
    // `co_await` to be a coroutine.
    co_await NextFrame();
  }

  Ref<InteractiveTarget> target;
  std::string endAnimName = "anim02_die";
};

// The lever speeds the target up, and brings out the water for the next move.
class Level218_LewerAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    fields.Required("waterTargetToActivate", waterTargetToActivate);
    fields.Animation("endAnimName", endAnimName, target);
  }

  void Activate() override {
    EventManager::OnTaskCompleted.Raise();
    StartRoutine(ActivateLewer());
  }

 private:
  Routine ActivateLewer() {
    // The water is out before the end is reported, so the next move finds it in place.
    waterTargetToActivate->SetActive(true);
    DisableCurrentRenderer();
    NewIdle(*target, endAnimName);
    co_await NextFrame();
    ActionEnded();
  }

  Ref<InteractiveTarget> target;
  Ref<SceneObject> waterTargetToActivate;
  std::string endAnimName = "anim03_idle_speed";
};

// Knives keep missing the target on the spinning wheel, until the lever stops it. The item is never handed
// back.
class Level33_LewerAction final : public Component, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    fields.Required("circle", circle);
    fields.Required("headBone", headBone);
    // `ThrowKnifes` picks a child at random and has no branch for an empty parent, so one without
    // children is refused here.
    fields.Required("knifePointsParent", knifePointsParent).Check([this] { return CheckPoints(); });
    fields.Animation("endAnimName", endAnimName, target);
    fields.Required("knife", knife);
    fields.Required("knifeSound", knifeSound);
    fields.Optional("isKnifeThrowingActive", isKnifeThrowingActive);
  }

  void Activate() override {
    EventManager::OnTaskCompleted.Raise();
    StartRoutine(ActivateLewer());
  }

 private:
  std::string CheckPoints() const {
    return knifePointsParent->ChildCount() == 0 ? "needs a child to aim at" : "";
  }

  void Awake() override {
    // Each loop adds another half turn to the last, so the wheel does not jump back. At 60 degrees
    // a second a loop takes three seconds.
    tween::Rotate(*circle, {0, 0, 180}, 60)
        .SpeedBased()
        .Eased(Ease::Linear)
        .Loops(Tween::kEndless, LoopType::Incremental);
    StartRoutine(ThrowKnifes());
  }

  Routine ThrowKnifes() {
    // The flag is read only between throws. A knife in the air when the lever is thrown still
    // finishes its flight, its pause and its fade.
    while (isKnifeThrowingActive) {
      SoundManager::Instance()->PlaySoundAction(1, 0, knifeSound);
      const Ref<SceneObject> thrown = DrawKnife();
      const int point = Random::Range(0, knifePointsParent->ChildCount());
      // The aim is where the point stands at the moment of the throw, although the wheel turns on
      // during the flight.
      co_await Throw(*thrown, *knifePointsParent->Child(point));
      // As a child of the wheel, the knife turns with it until it has faded.
      thrown->SetParent(circle);
      co_await Seconds(0.5f);
      co_await tween::Fade(*thrown->GetInChildren<Sprite>(), 0, 0.5f);
      thrown->Destroy();
    }
  }

  Routine ActivateLewer() {
    target->CallStopIdleSound();
    LockInput();
    isKnifeThrowingActive = false;
    // The endless spin has to go before the next tween, or both would set the wheel's angle.
    tween::Kill(*circle);
    co_await tween::Rotate(*circle, {0, 0, 0}, 30).SpeedBased().Eased(Ease::OutSine);
    const Ref<SceneObject> thrown = DrawKnife();
    // `Throw` reads the head's position once, so the wheel must have come to rest before this.
    co_await Throw(*thrown, *headBone);
    thrown->Destroy();
    FinalBlow(*target, endAnimName);
  }

  // The thrower stands below the screen.
  Ref<SceneObject> DrawKnife() const {
    // The knife starts as a child of this object, and whoever draws it has to destroy it after the
    // throw.
    const Ref<SceneObject> drawn = knife.Instantiate(&Self());
    drawn->SetPosition({0, -7, -5});
    return drawn;
  }

  static Tween Throw(SceneObject& thrown, const SceneObject& aim) {
    // The 20 is a speed, so a flight of 10 units takes half a second.
    return tween::Move(thrown, Nearer(aim, 5), 20).SpeedBased().Eased(Ease::Linear);
  }

  Ref<InteractiveTarget> target;
  Ref<SceneObject> circle;
  Ref<SceneObject> headBone;
  Ref<SceneObject> knifePointsParent;
  std::string endAnimName = "anim02_die";
  Template knife;
  AudioClip knifeSound;
  // Tested only by the loop begun in `Awake`. If it starts out false no knife flies, and setting
  // it later does not start the loop.
  bool isKnifeThrowingActive = true;
};

}  // namespace

void RegisterLevers(TypeRegistry& types) {
  types.Add<Level132_GravityAction, Level218_LewerAction, Level33_LewerAction>();
}

}  // namespace morvane::game
