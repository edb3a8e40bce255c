/*
 * Fills a layer with copies of a picture scaled to the height of the screen and keeps them coming
 * as the layer slides to the left. `ParallaxBgController` spawns the copies at its start and then
 * moves the layer, while the layer itself carries its leftmost copy round to the right end.
 */
#include "game/level_play/props/parallax.h"

#include "engine/core/time.h"
#include "engine/graphics/sprite.h"
#include "game/level_play/runtime/level_manager.h"

namespace morvane::game {
namespace {

constexpr float kCopyDepth = 0.5f;

}  // namespace

void ParallaxLayer::Describe(Fields& fields) {
  fields.Required("bgTemplate", bgTemplate);
  fields.Optional("initialBgCount", initialBgCount);
}

void ParallaxLayer::SpawnBgs() {
  for (int i = 1; i <= initialBgCount; ++i) {
    const Ref<SceneObject> copy = bgTemplate.Instantiate(&Self());
    const Vec2 size = copy->Get<Sprite>()->image.Bounds().Size();
    // An image 5 wide and 10 high on a screen 20 high gets the multiplier 2, and with a layer
    // scale of 1 its width is 10.
    const float bgMultiplierToFitScreen = LevelManager::Instance()->GetScreenHeight() / size.y;
    width = size.x * Self().LocalScale().x * bgMultiplierToFitScreen;
    copy->SetLocalPosition({Vec2(Self().ToLocal({width * static_cast<float>(i), 0, 0})), kCopyDepth});
    copy->SetLocalScale({bgMultiplierToFitScreen, bgMultiplierToFitScreen, 1});
    spawnedBgs.push_back(copy);
  }
}

void ParallaxLayer::FixedUpdate() {
  const Ref<LevelController> level = LevelManager::CurrentLevel();
  // Waits until the second copy has reached the level's x. With fewer than two copies there is no
  // second one to look at, so nothing is moved.
  if (!level || spawnedBgs.size() < 2 || spawnedBgs[1]->Position().x >= level->Self().Position().x) return;
  const Ref<SceneObject> passed = spawnedBgs.front();
  passed->SetLocalPosition(spawnedBgs.back()->LocalPosition() + Vec3(width, 0, 0));
  // The queue has to follow the move to stay sorted from left to right: A, B, C becomes B, C, A.
  spawnedBgs.pop_front();
  spawnedBgs.push_back(passed);
}

void ParallaxBgController::Describe(Fields& fields) {
  fields.Required("parallaxLayer", parallaxLayer);
  fields.Optional("layerSpeedMulltiplier", layerSpeedMulltiplier);
}

void ParallaxBgController::Update() {
  const Ref<LevelController> level = LevelManager::CurrentLevel();
  if (!level || !level->isLevelActive) return;
  SceneObject& layer = parallaxLayer->Self();
  layer.SetPosition(layer.Position() - Vec3(layerSpeedMulltiplier * Time::Delta(), 0, 0));
}

}  // namespace morvane::game
