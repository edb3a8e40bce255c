/*
 * Places and launches the guns and bullets that level scripts use. A gun is placed by PlaceGun and
 * later sent off by FireGun, and a bullet from LoadBullet goes to FireBullet, which destroys it on
 * completion.
 */
#include "game/level_scripts/common/shots.h"

#include "engine/tween/tweens.h"
#include "game/level_play/interactables/steps.h"
#include "game/level_play/runtime/level_manager.h"
#include "game/level_scripts/common/depth.h"

namespace morvane::game {
namespace {

constexpr float kGunMargin = 1;
constexpr float kGunHeight = 5;
constexpr float kGunDepth = -5;
constexpr float kGunFlightTime = 0.1f;
constexpr float kBulletDepth = -2;

void BulletComplete(SceneObject& bullet) {
  bullet.Destroy();
}

}  // namespace

void PlaceGun(SceneObject& gun, ScreenSide side) {
  // With a screen 10 units wide this is 5 + 1 = 6, so the gun waits at x = 6 or x = -6.
  const float offScreen = ScreenWidth() / 2 + kGunMargin;
  gun.SetPosition({side == ScreenSide::Right ? offScreen : -offScreen, kGunHeight, kGunDepth});
}

void FireGun(SceneObject& gun, const SceneObject& headPoint) {
  // The time is fixed, so a gun further away flies faster.
  tween::Move(gun, headPoint.Position(), kGunFlightTime).Eased(Ease::Linear);
}

Ref<SceneObject> LoadBullet(const Template& bulletTemplate, const SceneObject& muzzle) {
  const Ref<SceneObject> bullet = bulletTemplate.Instantiate(&LevelManager::CurrentLevel()->Self());
  bullet->SetPosition(AtDepth(muzzle, kBulletDepth));
  return bullet;
}

Tween FireBullet(const Ref<SceneObject>& bullet, Vec3 to, float speed) {
  return tween::Move(*bullet, to, speed).SpeedBased().Eased(Ease::Linear).OnComplete([bullet] {
    BulletComplete(*bullet);
  });
}

}  // namespace morvane::game
