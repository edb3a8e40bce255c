#include "engine/tween/tweens.h"
#include "game/level_play/interactables/steps.h"
#include "game/level_play/props/moving_interactive.h"
#include "game/level_scripts/common/depth.h"
#include "game/level_scripts/common/shots.h"
#include "game/level_scripts/families.h"

// What a trap shows when it is armed, and when the target walks into it. Each sits beside an
// `InteractiveTrap`.

namespace morvane::game {
namespace {

// The rock rolls down its path, and never stops spinning.
class Level12_TrapAction final : public Component, public ITrapAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("rock", rock);
    fields.Required("movePoints", movePoints);
    fields.Optional("fallSpeed", fallSpeed);
    fields.Optional("rotateSpeed", rotateSpeed);
    fields.Optional("rotationEase", rotationEase);
    fields.Optional("rotateClockwise", rotateClockwise);
  }

  void ActivateTrap() override { StartRoutine(ActivateRock()); }

  void TriggerTrap() override {}

 private:
  Routine ActivateRock() {
    tween::Rotate(*rock, {0, 0, rotateClockwise ? -180 : 180}, rotateSpeed)
        .SpeedBased()
        .Eased(rotationEase)
        .Loops(Tween::kEndless, LoopType::Incremental);
    for (size_t i = 0; i < movePoints.size(); ++i) {
      co_await tween::Move(*rock, AtDepth(*movePoints[i], -1), fallSpeed)
          .SpeedBased()
          .Eased(i == 0 ? Ease::InSine : Ease::Linear);
    }
  }

  Ref<SceneObject> rock;
  std::vector<Ref<SceneObject>> movePoints;
  float fallSpeed = 10;
  float rotateSpeed = 100;
  Easing rotationEase = Ease::InSine;
  bool rotateClockwise = false;
};

// A shot comes in from the side that the target was walking towards.
class Level18_TrapAction final : public Component, public ITrapAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("laserGun", laserGun);
    fields.Required("targetHeadPoint", targetHeadPoint);
    fields.Required("movingInteractive", movingInteractive);
  }

  void ActivateTrap() override {}

  void TriggerTrap() override {
    laserGun->SetActive(false);
    PlaceGun(*laserGun, movingInteractive->isGoingForward ? ScreenSide::Right : ScreenSide::Left);
    StartRoutine(FireLaserGun());
  }

 private:
  Routine FireLaserGun() {
    laserGun->SetActive(true);
    co_await Seconds(1.75f);
    FireGun(*laserGun, *targetHeadPoint);
  }

  Ref<SceneObject> laserGun;
  Ref<SceneObject> targetHeadPoint;
  Ref<MovingInteractive> movingInteractive;
};

// The trap changes its picture when it is armed, and the bucket goes when it springs.
class Level1_TrapAction final : public Component, public ITrapAction {
 public:
  void Describe(Fields& fields) override {
    fields.Optional("trapCurrentRenderer", trapCurrentRenderer);
    fields.Optional("trapResultImage", trapResultImage);
    fields.Optional("bucket", bucket);
  }

  void ActivateTrap() override {
    if (trapCurrentRenderer) trapCurrentRenderer->SetEnabled(false);
    if (trapResultImage) trapResultImage->Self().SetActive(true);
  }

  void TriggerTrap() override {
    if (bucket) StartRoutine(HideHat());
  }

 private:
  Routine HideHat() {
    co_await NextFrame();
    bucket->Self().Destroy();
  }

  Ref<Sprite> trapCurrentRenderer;
  Ref<Sprite> trapResultImage;
  Ref<Sprite> bucket;
};

// The trap's cover goes, and whoever walks in is turned to face right for the ending.
class Level215_TrapAction final : public Component, public ITrapAction {
 public:
  void Describe(Fields& fields) override {
    fields.Optional("trapCurrentRenderer", trapCurrentRenderer);
    fields.Required("movingInteractive", movingInteractive);
  }

  void ActivateTrap() override {
    if (trapCurrentRenderer) trapCurrentRenderer->SetEnabled(false);
  }

  void TriggerTrap() override { movingInteractive->Self().SetLocalEulerAngles({0, 0, 0}); }

 private:
  Ref<Sprite> trapCurrentRenderer;
  Ref<MovingInteractive> movingInteractive;
};

// The leaning tower leans all the way.
class Level7_TrapAction final : public Component, public ITrapAction {
 public:
  void Describe(Fields& fields) override { fields.Required("pisaTower", pisaTower); }

  void ActivateTrap() override { tween::Rotate(*pisaTower, {0, 0, -85}, 1).Eased(Ease::OutBack); }

  void TriggerTrap() override {}

 private:
  Ref<SceneObject> pisaTower;
};

}  // namespace

void RegisterTrapActions(TypeRegistry& types) {
  types.Add<Level12_TrapAction, Level18_TrapAction, Level1_TrapAction, Level215_TrapAction,
            Level7_TrapAction>();
}

}  // namespace morvane::game
