/*
 * Ends a level with laser fire, either from a row of lasers that light up in turn or from one gun
 * that flies in from the right edge. Activate starts a routine that locks input, waits for delay
 * and deals the final blow. The gun actions then wait gunShotDelay, launch the gun through FireGun
 * and end the action, while the row of lasers goes on in three parallel routines.
 */
#include "engine/tween/tweens.h"
#include "game/level_play/interactables/steps.h"
#include "game/level_scripts/common/script_fields.h"
#include "game/level_scripts/common/shots.h"
#include "game/level_scripts/families.h"

// Last moves that turn lasers on the target.

namespace morvane::game {
namespace {

// Lasers light up one after another, each leaving its mark. The item is never handed back.
class LaserAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("lasersParent", lasersParent);
    fields.Required("bloodsParent", bloodsParent).Check([this] { return CheckMarks(); });
    RequiredAnimation(fields, "targetAnimName", targetAnimName, target);
    fields.Required("target", target);
    fields.Required("laserLights", laserLights);
    fields.Required("bloodEffect", bloodEffect);
    fields.Optional("delay", delay);
  }

  void Activate() override { StartRoutine(BeginLaserAction()); }

 private:
  // Fewer marks than lasers is an error, because LaserEffect asks for a mark at each laser's
  // index. An empty string means that the content passes, as it does with 4 lasers and 6 marks.
  std::string CheckMarks() const {
    return bloodsParent->ChildCount() < lasersParent->ChildCount() ? "needs a child for each laser" : "";
  }

  Routine BeginLaserAction() {
    LockInput();
    DisableCurrentRenderer();
    co_await Seconds(delay);
    FinalBlow(*target, targetAnimName);
    // None of these is awaited, so they share the blow as their starting time.
    StartRoutine(LaserEffect());
    StartRoutine(LaserLightEffect());
    StartRoutine(ActivateBlood());
  }

  Routine LaserEffect() {
    for (int i = 0; i < lasersParent->ChildCount(); ++i) {
      lasersParent->Child(i)->SetActive(true);
      bloodsParent->Child(i)->SetActive(true);
      co_await Seconds(0.2f);
    }
  }

  Routine LaserLightEffect() {
    // The loop has no exit of its own. One pulse takes 0.5 s: 0.25 s to an opacity of 0.4 and 0.25
    // s down to 0.
    while (true) {
      co_await tween::Fade(*laserLights, 0.4f, 0.25f);
      co_await tween::Fade(*laserLights, 0, 0.25f);
    }
  }

  Routine ActivateBlood() {
    // Counted from the blow, not from the last laser. With 5 lasers the last one lights at 0.8 s,
    // so the effect follows 0.7 s later.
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
    PlaceGun(*laserGun, ScreenSide::Right);
    // The photo and the hat change places at once, before delay, so the poster is already
    // different when the blow falls.
    photoToActivate->SetActive(true);
    sheriffHat->SetActive(false);
    co_await Seconds(delay);
    FinalBlow(*relatedTarget, endAnimName);
    // The gun becomes active at the blow but stays beyond the edge for gunShotDelay, and only
    // FireGun brings it into the scene.
    laserGun->SetActive(true);
    co_await Seconds(gunShotDelay);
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
    // Comes after the wait and the blow, unlike in Level20_CorrectAction, where the renderer goes
    // off before delay.
    DisableCurrentRenderer();
    laserGun->SetActive(true);
    // Runs from the blow, so by default the gun sets off at 1.65 s and arrives 0.1 s later.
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

}  // namespace

void RegisterLasers(TypeRegistry& types) {
  types.Add<LaserAction, Level20_CorrectAction, Level221_CorrectAction>();
}

}  // namespace morvane::game
