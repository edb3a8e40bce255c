#pragma once

#include <deque>

#include "engine/scene/template.h"

namespace morvane::game {

// An endless strip of copies of one picture, each as high as the screen. The first copy starts one width to
// the right of the middle, so the level itself supplies what is seen before that.
class ParallaxLayer final : public Component {
 public:
  void Describe(Fields& fields) override;
  void SpawnBgs();

 private:
  void FixedUpdate() override;

  Template bgTemplate;
  int initialBgCount = 2;

  std::deque<Ref<SceneObject>> spawnedBgs;  // From left to right.
  float width = 0;
};

// Slides a layer to the left for as long as the level is active.
class ParallaxBgController final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void Start() override { SpawnAllBgs(); }
  void Update() override;
  void SpawnAllBgs() { parallaxLayer->SpawnBgs(); }

  Ref<ParallaxLayer> parallaxLayer;
  float layerSpeedMulltiplier = 1;  // World units a second.
};

}  // namespace morvane::game
