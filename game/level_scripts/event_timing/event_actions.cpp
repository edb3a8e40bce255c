#include "engine/graphics/camera.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "game/level_play/interactables/steps.h"
#include "game/level_play/runtime/level_manager.h"
#include "game/level_scripts/common/shots.h"
#include "game/level_scripts/families.h"

// What a `SkeletonEventListener` can set off at an event of an animation.

namespace morvane::game {
namespace {

// Recolours sprites. On an item, it also hands that item back.
class EventAction_ChangeColor final : public Component, public IEventAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("objectsToBeReColored", objectsToBeReColored);
    fields.Required("newColor", newColor);
    fields.Optional("colorChangeTime", colorChangeTime);
  }

  void Activate() override {
    for (const Ref<Sprite>& sprite : objectsToBeReColored) tween::Tint(*sprite, newColor, colorChangeTime);
    if (const auto item = Self().Get<InteractiveObject>()) item->ObjectUsed();
  }

 private:
  std::vector<Ref<Sprite>> objectsToBeReColored;
  Color newColor;
  float colorChangeTime = 0.1f;
};

// Grows or shrinks an object.
class EventAction_ScaleObject final : public Component, public IEventAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("objectToScale", objectToScale);
    fields.Optional("finalScaleTarget", finalScaleTarget);
    fields.Optional("animTime", animTime);
  }

  void Activate() override { StartRoutine(ScaleObject()); }

 private:
  Routine ScaleObject() {
    co_await tween::Scale(*objectToScale, finalScaleTarget, animTime).Eased(Ease::Linear);
  }

  Ref<SceneObject> objectToScale;
  float finalScaleTarget = 5;
  float animTime = 1;
};

// A bullet flies ten units, whichever way the muzzle points.
class Level19_BulletEventAction final : public Component, public IEventAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("bulletTemplate", bulletTemplate);
    fields.Required("bulletPos", bulletPos);
  }

  void Activate() override { Shoot(); }

 private:
  void Shoot() {
    if (!LevelManager::CurrentLevel()) return;
    const Ref<SceneObject> bullet = LoadBullet(bulletTemplate, *bulletPos);
    const Vec3 direction = glm::normalize(Vec3(bulletPos->LocalToWorld()[0]));
    FireBullet(bullet, bullet->Position() + 10.0f * Vec3(direction.x, direction.y, 0), 20);
  }

  Template bulletTemplate;
  Ref<SceneObject> bulletPos;
};

// A bullet flies from the muzzle to its mark.
class Level66_BulletEvent final : public Component, public IEventAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("bulletTemplate", bulletTemplate);
    fields.Required("bulletPos", bulletPos);
    fields.Required("bulletTargetPos", bulletTargetPos);
  }

  void Activate() override { Shoot(); }

 private:
  void Shoot() {
    if (!LevelManager::CurrentLevel()) return;
    FireBullet(LoadBullet(bulletTemplate, *bulletPos), bulletTargetPos->Position(), 15);
  }

  Template bulletTemplate;
  Ref<SceneObject> bulletPos;
  Ref<SceneObject> bulletTargetPos;
};

// The background flickers and the camera shakes. Then this object switches itself off.
class Level2_ShockBg final : public Component, public IEventAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("shockBg", shockBg);
    fields.Required("startColor", startColor);
    fields.Required("endColor", endColor);
    fields.Optional("totalChangeColorCount", totalChangeColorCount);
    fields.Optional("colorChangeSpeed", colorChangeSpeed);
  }

  void Activate() override { StartRoutine(ShockAnim()); }

 private:
  Routine ShockAnim() {
    mainCam = Camera::Main();
    shockBg->color = startColor;
    shockBg->SetEnabled(true);
    // A punch has no length to cover, so being speed-based leaves its 1.5 s as they are.
    tween::PunchPosition(mainCam->Self(), {0.1f, 0, 0}, 1.5f, /*vibrato=*/10, /*elasticity=*/1)
        .SpeedBased()
        .Eased(Ease::Linear);
    for (int i = 0; i < totalChangeColorCount; ++i) {
      co_await tween::Tint(*shockBg, i % 2 == 1 ? endColor : startColor, colorChangeSpeed)
          .SpeedBased()
          .Eased(Ease::Linear);
    }
    Self().SetActive(false);
  }

  Ref<Sprite> shockBg;
  Color startColor;
  Color endColor;
  int totalChangeColorCount = 20;
  float colorChangeSpeed = 20;

  Ref<Camera> mainCam;
};

}  // namespace

void RegisterEventActions(TypeRegistry& types) {
  types.Add<EventAction_ChangeColor, EventAction_ScaleObject, Level19_BulletEventAction, Level66_BulletEvent,
            Level2_ShockBg>();
}

}  // namespace morvane::game
