/*
 * Plays the closing sequence of several levels, in which lasers, a gun, a star or a thrown
 * campfire goes for the target. Each action takes its references and timings from level content
 * through Describe, and Activate only starts a routine. That routine awaits some steps and leaves
 * other tweens and routines running, so the order of its co_await lines is the timeline of the
 * scene. Apart from the spider, the actions lock input before their first wait. RegisterIncoming
 * hands the classes to the registry, since their unnamed namespace hides them from other files.
 */
#include "engine/graphics/trail_renderer.h"
#include "engine/tween/tweens.h"
#include "game/level_play/interactables/steps.h"
#include "game/level_play/props/moving_interactive.h"
#include "game/level_scripts/common/script_fields.h"
#include "game/level_scripts/common/shots.h"
#include "game/level_scripts/families.h"
#include "game/shell/effects/additional_component_utilities.h"

// Last moves that send something flying at the target.

namespace morvane::game {
namespace {

// Lasers light up one after another, each leaving its mark. The item is never handed back.
class LaserAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("lasersParent", lasersParent);
    // The check protects LaserEffect, which uses one index for both parents: with 5 lasers and 4
    // marks, Child(4) would have no mark to show. Spare marks pass, and are not touched.
    fields.Required("bloodsParent", bloodsParent).Check([this] { return CheckMarks(); });
    RequiredAnimation(fields, "targetAnimName", targetAnimName, target);
    fields.Required("target", target);
    fields.Required("laserLights", laserLights);
    fields.Required("bloodEffect", bloodEffect);
    fields.Optional("delay", delay);
  }

  void Activate() override { StartRoutine(BeginLaserAction()); }

 private:
  std::string CheckMarks() const {
    return bloodsParent->ChildCount() < lasersParent->ChildCount() ? "needs a child for each laser" : "";
  }

  Routine BeginLaserAction() {
    LockInput();
    DisableCurrentRenderer();
    co_await Seconds(delay);
    FinalBlow(*target, targetAnimName);
    // These three run side by side from the moment of the blow. LaserLightEffect has to be started
    // and not awaited, because it never returns and the line after it would not be reached.
    StartRoutine(LaserEffect());
    StartRoutine(LaserLightEffect());
    StartRoutine(ActivateBlood());
  }

  Routine LaserEffect() {
    for (int i = 0; i < lasersParent->ChildCount(); ++i) {
      lasersParent->Child(i)->SetActive(true);
      bloodsParent->Child(i)->SetActive(true);
      // Laser i lights 0.2 * i seconds after the first one, so the fourth, i = 3, comes on at 0.6
      // s.
      co_await Seconds(0.2f);
    }
  }

  Routine LaserLightEffect() {
    while (true) {
      co_await tween::Fade(*laserLights, 0.4f, 0.25f);
      co_await tween::Fade(*laserLights, 0, 0.25f);
    }
  }

  Routine ActivateBlood() {
    co_await Seconds(1.5f);
    bloodEffect->SetActive(true);
  }

  Ref<SceneObject> lasersParent;
  Ref<SceneObject> bloodsParent;
  std::string targetAnimName;
  Ref<InteractiveTarget> target;
  Ref<Sprite> laserLights;
  Ref<SceneObject> bloodEffect;
  float delay = 0;
};

// The sheriff's own face turns up on the poster, and a shot comes in from the right.
class Level20_CorrectAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("photoToActivate", photoToActivate);
    fields.Required("sheriffHat", sheriffHat);
    RequiredAnimation(fields, "endAnimName", endAnimName, relatedTarget);
    fields.Required("relatedTarget", relatedTarget);
    fields.Required("laserGun", laserGun);
    fields.Required("targetHeadPoint", targetHeadPoint);
    fields.Optional("delay", delay);
    fields.Optional("gunShotDelay", gunShotDelay);
  }

  void Activate() override { StartRoutine(FireLaserGun()); }

 private:
  Routine FireLaserGun() {
    LockInput();
    DisableCurrentRenderer();
    // The gun is moved off screen before delay starts, so it is already in place when it is made
    // active after the blow.
    PlaceGun(*laserGun, ScreenSide::Right);
    photoToActivate->SetActive(true);
    sheriffHat->SetActive(false);
    co_await Seconds(delay);
    FinalBlow(*relatedTarget, endAnimName);
    laserGun->SetActive(true);
    co_await Seconds(gunShotDelay);
    // This only starts the flight, so the action ends while the gun is still moving. With the
    // default delay the gun arrives about 1.85 + 0.1 = 1.95 s after the blow.
    FireGun(*laserGun, *targetHeadPoint);
    ActionEnded();
  }

  Ref<SceneObject> photoToActivate;
  Ref<SceneObject> sheriffHat;
  std::string endAnimName;
  Ref<InteractiveTarget> relatedTarget;
  Ref<SceneObject> laserGun;
  Ref<SceneObject> targetHeadPoint;
  float delay = 0;
  float gunShotDelay = 1.85f;
};

// The item gives the target away, and a shot comes in from the right.
class Level221_CorrectAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    RequiredAnimation(fields, "endAnimName", endAnimName, relatedTarget);
    fields.Required("relatedTarget", relatedTarget);
    fields.Required("laserGun", laserGun);
    fields.Required("targetHeadPoint", targetHeadPoint);
    fields.Optional("delay", delay);
    fields.Optional("gunShotDelay", gunShotDelay);
  }

  void Activate() override { StartRoutine(FireLaserGun()); }

 private:
  Routine FireLaserGun() {
    LockInput();
    PlaceGun(*laserGun, ScreenSide::Right);
    co_await Seconds(delay);
    FinalBlow(*relatedTarget, endAnimName);
    // Switched off only after the blow, so the item's renderer stays on through delay.
    DisableCurrentRenderer();
    laserGun->SetActive(true);
    co_await Seconds(gunShotDelay);
    FireGun(*laserGun, *targetHeadPoint);
    ActionEnded();
  }

  std::string endAnimName;
  Ref<InteractiveTarget> relatedTarget;
  Ref<SceneObject> laserGun;
  Ref<SceneObject> targetHeadPoint;
  float delay = 0;
  float gunShotDelay = 1.65f;
};

// The shooting star fades into the distance, and comes back much closer. The item is never handed back.
class Level22_FallingStarAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("relatedTarget", relatedTarget);
    fields.Optional("movingInteractive", movingInteractive);
    fields.Required("starTransform", starTransform);
    fields.Required("fallingStar", fallingStar);
    fields.Required("fallingStarPos", fallingStarPos);
    RequiredAnimation(fields, "dieAnimName", dieAnimName, relatedTarget);
    fields.Optional("starAnimTime", starAnimTime);
  }

  void Activate() override { StartRoutine(StarAction()); }

  // StarAction passes the trail on without a test of its own, so content with no trail at all is
  // refused here.
  void Validate() override {
    if (!Self().GetInChildren<TrailRenderer>(Search::All))
      throw std::invalid_argument("needs a TrailRenderer on its object or below it");
  }

 private:
  Routine StarAction() {
    trailRenderer = Self().GetInChildren<TrailRenderer>();
    if (movingInteractive) movingInteractive->canMove = false;
    LockInput();
    StartRoutine(
        AdditionalComponentUtilities::FadeTrailRenderer(trailRenderer, /*isFadeIn=*/false, starAnimTime));
    // Half the time is delay and half is fade, so the sprite vanishes just as its move ends: with
    // 2 s it holds for 1 s, then fades for 1 s. The trail fades over the full time.
    tween::Fade(*starTransform, 0, starAnimTime / 2).Delayed(starAnimTime / 2);
    SceneObject& star = starTransform->Self();
    // The end point is worked out once, from the position at this moment: a star at (1, 3, 0) goes
    // to (3, 5, 0). Awaiting the move also gives both fades their time before the renderer goes
    // off.
    co_await tween::Move(star, star.Position() + Vec3(2, 2, 0), starAnimTime).Eased(Ease::InSine);
    DisableCurrentRenderer();
    co_await Seconds(0.5f);
    FinalBlow(*relatedTarget, dieAnimName);
    tween::Move(*fallingStar, fallingStarPos->Position(), 0.5f).Eased(Ease::Linear);
    co_await EndOfFrame();
  }

  Ref<InteractiveTarget> relatedTarget;
  Ref<MovingInteractive> movingInteractive;
  Ref<Sprite> starTransform;
  Ref<SceneObject> fallingStar;
  Ref<SceneObject> fallingStarPos;
  std::string dieAnimName;
  float starAnimTime = 2;

  Ref<TrailRenderer> trailRenderer;
};

// Each tap lets the spider down further, as a new item. The last one makes the target throw the campfire.
class Level74_SpiderAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    // The flag is held by reference and read when the check runs, so it may be described further
    // down. The last spider needs the target and the things thrown, the others only their
    // successor.
    RequiredIf(fields, "target", target, isLastSpider);
    fields.Animation("zoravAnimName", zoravAnimName, target);
    RequiredUnless(fields, "spiderToBeActivated", spiderToBeActivated, isLastSpider);
    fields.Optional("isLastSpider", isLastSpider);
    RequiredIf(fields, "woods", woods, isLastSpider);
    RequiredIf(fields, "fires", fires, isLastSpider);
    fields.Optional("throwTime", throwTime);
    fields.Optional("throwDelay", throwDelay);
  }

  void Activate() override { StartRoutine(DropDown()); }

 private:
  Routine DropDown() {
    // Goes 3 units down from wherever this spider hangs. The next one is placed at the end
    // position, so a chain that starts at y = 6 stops at 3, then at 0.
    co_await tween::MoveY(Self(), Self().Position().y - 3, 1);
    if (isLastSpider) {
      DisableCurrentRenderer();
      FinalBlow(*target, zoravAnimName);
      co_await Seconds(throwDelay);
      Throw(*woods);
      Throw(*fires);
    } else {
      spiderToBeActivated->SetActive(true);
      spiderToBeActivated->SetPosition(Self().Position());
      Self().SetActive(false);
    }
    ActionEnded();
  }

  void Throw(SceneObject& thrown) const {
    // The -3 is an x position, not a distance, so both things end at the same x wherever they
    // start. DropDown does not wait for these tweens before it ends the action.
    tween::MoveX(thrown, -3, throwTime);
    tween::LocalRotate(thrown, {0, 0, 90}, throwTime);
  }

  Ref<InteractiveTarget> target;
  std::string zoravAnimName = "anim03_die_spider";
  Ref<SceneObject> spiderToBeActivated;
  bool isLastSpider = false;
  Ref<SceneObject> woods;
  Ref<SceneObject> fires;
  float throwTime = 0;
  float throwDelay = 0;
};

}  // namespace

void RegisterIncoming(TypeRegistry& types) {
  types.Add<LaserAction, Level20_CorrectAction, Level221_CorrectAction, Level22_FallingStarAction,
            Level74_SpiderAction>();
}

}  // namespace morvane::game
