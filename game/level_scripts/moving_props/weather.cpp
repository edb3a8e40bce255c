/*
 * Stages a change in the sky around FinalBlow, with clouds, light and sprites driven by tweens
 * that a coroutine starts. Where two tweens of equal length run side by side, the first is merely
 * started and the second awaited, which covers both. The moment of the blow differs: after the
 * clouds have met or gathered, after the dark has faded if a flag asks for it, or near the start,
 * with the rest of the scene playing on behind it.
 */
#include "engine/tween/tweens.h"
#include "game/level_play/interactables/steps.h"
#include "game/level_scripts/common/script_fields.h"
#include "game/level_scripts/families.h"

// Last moves that change the weather.

namespace morvane::game {
namespace {

// Two clouds meet, and their lightning finds its way into the tunnel.
class Level164_DieAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    RequiredAnimation(fields, "dieAnimName", dieAnimName, target);
    fields.Required("cloud1", cloud1);
    fields.Required("cloud2", cloud2);
    fields.Required("lightening", lightening);
    fields.Required("electricInsideTunnel", electricInsideTunnel);
  }

  void Activate() override { StartRoutine(DieAction()); }

 private:
  // Counted from activation, the clouds arrive at 1 second, the tunnel lights up at 1.3, and at
  // 1.5 the lightning goes out and the blow falls. electricInsideTunnel is left on.
  Routine DieAction() {
    LockInput();
    tween::LocalMoveX(*cloud1, -1.1f, 1);
    co_await tween::LocalMoveX(*cloud2, -0.4f, 1);
    lightening->SetActive(true);
    co_await Seconds(0.3f);
    electricInsideTunnel->SetActive(true);
    co_await Seconds(0.2f);
    lightening->SetActive(false);
    FinalBlow(*target, dieAnimName);
    ActionEnded();
  }

  Ref<InteractiveTarget> target;
  // There is no default, so the level has to name the animation, hence RequiredAnimation in
  // Describe.
  std::string dieAnimName;
  Ref<SceneObject> cloud1;
  Ref<SceneObject> cloud2;
  Ref<SceneObject> lightening;
  Ref<SceneObject> electricInsideTunnel;
};

// The clouds part and the sun comes through, which may be more than the target can bear.
class CloudAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("darkness", darkness);
    fields.Optional("sunShaft", sunShaft);
    fields.Required("cloudLeft", cloudLeft);
    fields.Required("cloudRight", cloudRight);
    fields.Optional("isKillTargetAfter", isKillTargetAfter);
    RequiredIf(fields, "target", target, isKillTargetAfter);
    fields.Animation("zoravAnimName", zoravAnimName, target);
  }

  void Activate() override { StartRoutine(RemoveDarkness()); }

 private:
  Routine RemoveDarkness() {
    // Half the width plus a margin of 2, with the middle of the screen taken as x 0: a width of 10
    // sends the clouds to -7 and 7.
    const float offScreen = ScreenWidth() / 2 + 2;
    tween::MoveX(*cloudLeft, -offScreen, 7).SpeedBased();
    // With SpeedBased the 7 is a speed in units per second, not a time, so 6 units take about 0.86
    // seconds. The right cloud alone is awaited; a left cloud with further to go is still moving
    // when the fade starts.
    co_await tween::MoveX(*cloudRight, offScreen, 7).SpeedBased();
    DisableCurrentRenderer();
    if (sunShaft) tween::Fade(*sunShaft, 0.8f, 0.4f);
    co_await tween::Fade(*darkness, 0, 0.4f);
    // Comes after the awaited fade, because destroying the object sooner would cut the fade off.
    darkness->Self().Destroy();
    // Without the flag the target is not touched, so Describe requires one only when the flag is
    // set.
    if (isKillTargetAfter) FinalBlow(*target, zoravAnimName);
    ActionEnded();
  }

  Ref<Sprite> darkness;
  Ref<Sprite> sunShaft;
  Ref<SceneObject> cloudLeft;
  Ref<SceneObject> cloudRight;
  bool isKillTargetAfter = false;
  Ref<InteractiveTarget> target;
  std::string zoravAnimName = "anim02_die";
};

// The clouds gather over the target, and the sky goes dark.
class Level125_LightningAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    fields.Required("cloudLeft", cloudLeft);
    fields.Required("cloudRight", cloudRight);
    fields.Required("leftCloudTargetPos", leftCloudTargetPos);
    fields.Required("rightCloudTargetPos", rightCloudTargetPos);
    fields.Required("darkness", darkness);
    fields.Animation("zoravAnimName", zoravAnimName, target);
  }

  void Activate() override { StartRoutine(LightningShock()); }

 private:
  Routine LightningShock() {
    LockInput();
    // The markers give world positions and are read once, as the tweens start, so moving a marker
    // later changes nothing.
    tween::Move(*cloudLeft, leftCloudTargetPos->Position(), 0.5f);
    co_await tween::Move(*cloudRight, rightCloudTargetPos->Position(), 0.5f);
    darkness->SetActive(true);
    FinalBlow(*target, zoravAnimName);
    ActionEnded();
  }

  Ref<InteractiveTarget> target;
  Ref<SceneObject> cloudLeft;
  Ref<SceneObject> cloudRight;
  Ref<SceneObject> leftCloudTargetPos;
  Ref<SceneObject> rightCloudTargetPos;
  Ref<SceneObject> darkness;
  std::string zoravAnimName = "anim02_die";
};

// The sun comes out, something starts to smoke, and everything sinks.
class Level159_DieAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    RequiredAnimation(fields, "dieAnimName", dieAnimName, target);
    fields.Required("cloud1", cloud1);
    fields.Required("cloud2", cloud2);
    fields.Required("objectsToSink", objectsToSink);
    fields.Required("smokeEffect", smokeEffect);
    fields.Required("sunLights", sunLights);
    fields.Required("parentSceneobjectThatSink", parentSceneobjectThatSink);
  }

  void Activate() override { StartRoutine(DieAction()); }

 private:
  // The blow comes first and the scenery follows: smoke at 1 second, full sunlight at 2, sinking
  // from 4.4 to 9.4. ActionEnded waits for the sinking to finish.
  Routine DieAction() {
    tween::LocalMoveX(*cloud1, -1.75f, 1);
    tween::LocalMoveX(*cloud2, 1.55f, 1);
    tween::Fade(*sunLights, 1, 2);
    LockInput();
    FinalBlow(*target, dieAnimName);
    co_await Seconds(1);
    smokeEffect->SetActive(true);
    co_await Seconds(3.4f);
    co_await tween::LocalMoveY(*objectsToSink, -12, 5);
    parentSceneobjectThatSink->SetActive(false);
    ActionEnded();
  }

  Ref<InteractiveTarget> target;
  std::string dieAnimName;
  Ref<SceneObject> cloud1;
  Ref<SceneObject> cloud2;
  Ref<SceneObject> objectsToSink;
  Ref<SceneObject> smokeEffect;
  Ref<Sprite> sunLights;
  Ref<SceneObject> parentSceneobjectThatSink;
};

// The magnifier catches the sun and sets the boat alight. The item is never handed back.
class MagnifierAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    RequiredAnimation(fields, "dieAnimName", dieAnimName, target);
    fields.Required("sunLightGOS", sunLightGOS);
    fields.Required("magnifierFrontSunImage", magnifierFrontSunImage);
    fields.Required("boatFire", boatFire);
  }

  void Activate() override {
    DisableCurrentRenderer();
    StartRoutine(BurnTarget());
  }

 private:
  Routine BurnTarget() {
    magnifierFrontSunImage->SetActive(true);
    // Shrunk to nothing before it is switched on, so the fire does not flash up at its old size
    // before growing to 6.5.
    boatFire->SetLocalScale(Vec3(0));
    boatFire->SetActive(true);
    tween::Scale(*boatFire, 6.5f, 0.5f);
    tween::Fade(*sunLightGOS, 1, 0.25f);
    FinalBlow(*target, dieAnimName);
    // The routine ends without ActionEnded, and the fire's half second of growth is not awaited.
    co_await EndOfFrame();
  }

  Ref<InteractiveTarget> target;
  std::string dieAnimName;
  Ref<Sprite> sunLightGOS;
  Ref<SceneObject> magnifierFrontSunImage;
  Ref<SceneObject> boatFire;
};

}  // namespace

// A new action needs an entry here, as the unnamed namespace hides it from other source files.
void RegisterWeather(TypeRegistry& types) {
  types.Add<Level164_DieAction, CloudAction, Level125_LightningAction, Level159_DieAction, MagnifierAction>();
}

}  // namespace morvane::game
