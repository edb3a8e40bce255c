/*
 * Keeps a pool's water in motion and later drains it. One component scrolls a sprite's texture
 * every frame, while two routines turn its direction and a third fades it dimmer and brighter
 * without end. The trap component lowers the water and then fades out its images, ending the
 * shimmer on each first, since both work on the same opacity.
 */
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "game/level_play/interactables/steps.h"
#include "game/level_scripts/families.h"

namespace morvane::game {
namespace {

// The pool's surface drifts to and fro, and shimmers.
class Level5_Water final : public Component {
 public:
  void Describe(Fields& fields) override {
    fields.Optional("waterSpeed", waterSpeed);
    fields.Optional("sideChangeITime", sideChangeITime);
    fields.Optional("isMovingLeftInXPos", isMovingLeftInXPos);
    fields.Optional("yOffsetWaterSpeed", yOffsetWaterSpeed);
    fields.Optional("yOffsetSideChangeITime", yOffsetSideChangeITime);
    fields.Optional("yOffsetIsMovingLeft", yOffsetIsMovingLeft);
    fields.Optional("opacityChangeSpeed", opacityChangeSpeed);
  }

  void Validate() override {
    // `ChangeOpacity` uses the sprite without a test of its own, so an object that lacks one is
    // refused here.
    if (!Self().Get<Sprite>()) throw std::invalid_argument("needs a Sprite on its object");
  }

 private:
  void Start() override {
    sR = Self().Get<Sprite>();
    StartRoutine(BeginWaterAnim());
    StartRoutine(BeginWaterYAnim());
    StartRoutine(ChangeOpacity());
  }

  void Update() override {
    if (!sR) return;
    // The flags give the direction and the speeds the size. With the defaults the offset grows to
    // 1 on both axes in the first second and returns to 0 in the next.
    const Vec2 drift(isMovingLeftInXPos ? -waterSpeed : waterSpeed,
                     yOffsetIsMovingLeft ? -yOffsetWaterSpeed : yOffsetWaterSpeed);
    sR->textureOffset += drift * Time::Delta();
  }

  Routine BeginWaterAnim() {
    while (true) {
      co_await Seconds(sideChangeITime);
      isMovingLeftInXPos = !isMovingLeftInXPos;
    }
  }

  Routine BeginWaterYAnim() {
    while (true) {
      // Each axis has its own timer, so with different times they turn at different moments.
      co_await Seconds(yOffsetSideChangeITime);
      yOffsetIsMovingLeft = !yOffsetIsMovingLeft;
    }
  }

  // `opacityChangeSpeed` is the length of each change, in seconds.
  Routine ChangeOpacity() {
    while (true) {
      // The two ranges do not meet, so each change is visible: at most 0.15 when dim, at least
      // 0.35 when bright.
      co_await tween::Fade(*sR, Random::Range(0.1f, 0.15f), opacityChangeSpeed);
      co_await tween::Fade(*sR, Random::Range(0.35f, 0.6f), opacityChangeSpeed);
    }
  }

  float waterSpeed = 1;
  float sideChangeITime = 1;
  bool isMovingLeftInXPos = false;
  float yOffsetWaterSpeed = 1;
  float yOffsetSideChangeITime = 1;
  bool yOffsetIsMovingLeft = false;
  float opacityChangeSpeed = 1;

  Ref<Sprite> sR;
};

// The pool drains, and then what is left of its water fades away.
class Level5_TrapAction final : public Component, public ITrapAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("water", water);
    fields.Optional("moveYAmount", moveYAmount);
    fields.Required("imagesToFadeOut", imagesToFadeOut);
    fields.Optional("waterSpeed", waterSpeed);
    fields.Required("animCurve", animCurve);
  }

  void ActivateTrap() override { StartRoutine(MoveAndHideWater()); }

  // Nothing is left to do here, as `ActivateTrap` starts the whole move.
  void TriggerTrap() override {}

 private:
  Routine MoveAndHideWater() {
    // A speed and not a duration: from local y 0, the defaults take 1.5 seconds to reach -1.5. The
    // images start to fade only after that.
    co_await tween::LocalMoveY(*water, moveYAmount, waterSpeed).SpeedBased().Eased(animCurve);
    for (const Ref<Sprite>& image : imagesToFadeOut) {
      StopShimmer(*image);
      tween::Fade(*image, 0, 0.5f);
    }
  }

  // The shimmer's last change could outlast the fade, and bring the water back.
  static void StopShimmer(Sprite& image) {
    const auto shimmer = image.Self().Get<Level5_Water>();
    if (!shimmer) return;
    // The routines stop before the tween is killed, so `ChangeOpacity` cannot go on to another
    // fade. The kill in turn has to come before the caller starts the fade-out, or it would end
    // that one too.
    shimmer->StopAllRoutines();
    shimmer->Destroy();
    tween::Kill(image);
  }

  Ref<SceneObject> water;
  float moveYAmount = -1.5f;
  std::vector<Ref<Sprite>> imagesToFadeOut;
  float waterSpeed = 1;
  Easing animCurve;
};

}  // namespace

void RegisterDrainingPool(TypeRegistry& types) {
  types.Add<Level5_Water, Level5_TrapAction>();
}

}  // namespace morvane::game
