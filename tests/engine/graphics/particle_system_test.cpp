/*
 * Tests particle systems by their particle counts over time, by the vertices they draw, and by the
 * closed formula for one particle's pose. Time moves through the app's steps, except in the last
 * test, which asks a style directly for the pose at a given age and needs no app.
 */
#include "engine/graphics/particle_system.h"

#include "tests/engine/graphics/graphics_test.h"

namespace morvane {
namespace {

using ParticleSystemTest = GraphicsTest;

TEST_F(ParticleSystemTest, EmitsTheSameAtAnyFrameRateAndThenEnds) {
  for (const double framesPerSecond : {4, 120}) {
    app.SetFrameRate(framesPerSecond);
    const auto system =
        Spawn("ParticleSystem: {images: [box], delay: 0.3, burst: 5, rate: 8, duration: 1, lifetime: 2}")
            ->Get<ParticleSystem>();
    // The checks fall on multiples of 0.25 s, which are whole frames at either rate, while the
    // delay of 0.3 s ends between two frames at 4 a second.
    app.RunFor(0.25);
    EXPECT_EQ(system->ParticleCount(), 0);
    app.RunFor(1.75);
    // The burst of 5 and 8 from the rate. Emission ended at 1.3 s, but the system counts as
    // playing while particles live.
    EXPECT_EQ(system->ParticleCount(), 13);
    EXPECT_TRUE(system->IsPlaying());
    app.RunFor(1.25);
    EXPECT_FALSE(system->IsPlaying());
  }
}

TEST_F(ParticleSystemTest, PlayAndStopReachTheLayersBelowAndHidingClears) {
  const Ref<SceneObject> effect = Spawn(R"(
    ParticleSystem: {images: [box], burst: 1, playOnAwake: false}
    children: {Rain: {ParticleSystem: {images: [box], rate: 10, looping: true, prewarm: true, playOnAwake: false}}})");
  const auto system = effect->Get<ParticleSystem>();
  const auto rain = effect->FindChild("Rain")->Get<ParticleSystem>();
  app.Step();
  EXPECT_FALSE(rain->IsPlaying());

  system->Play();
  app.Step();
  EXPECT_EQ(rain->ParticleCount(), 10);
  system->Stop();
  app.RunFor(0.5);
  // Stopping ends the emission and lets living particles finish, so half of them remain. Hiding,
  // below, removes them at once.
  EXPECT_EQ(rain->ParticleCount(), 5);
  effect->SetActive(false);
  EXPECT_FALSE(rain->IsPlaying());
}

TEST_F(ParticleSystemTest, ParticlesFallDownwardAndMayStayBehindTheirEmitter) {
  const RecordingDevice& device = StartDrawing();
  const Ref<SceneObject> emitter = Spawn(R"(
    rotation: -90
    ParticleSystem: {images: [box], burst: 1, lifetime: 2, spread: 0, speed: 1, gravity: 4, worldSpace: true})");
  app.Step();
  emitter->SetPosition({-2, 0, 0});
  app.Step(59);

  // Opposite corners give the centre. After 60 frames, one second, the particle is 1 unit to the
  // right and 4 / 2 = 2 units down, at 96 pixels a unit, from where the emitter first stood.
  const Vec2 middle = (device.frame.vertices.at(0).position + device.frame.vertices.at(2).position) / 2.0f;
  EXPECT_LT(glm::distance(middle, Vec2(270 + 96, 480 + 2 * 96)), 0.1);
}

TEST(ParticleStyle, DragBringsAParticleToItsEndAndToASteadyFall) {
  const ParticleStyle style{.lifetime = {20, 20},
                            .direction = 0,
                            .spread = 0,
                            .speed = {6, 6},
                            .gravity = 4,
                            .drag = 2,
                            .alphaOverLife = {1, 1, 0}};
  const ParticlePose pose = style.PoseOf(1, 15);
  // With drag 2 the speed of 6 carries it 6 / 2 = 3 in total, and gravity 4 settles at a fall of 4
  // / 2 = 2 a second. Over 15 s that makes 2 * (15 - 1 / 2) = 29. Age 15 of 20 is halfway between
  // the last two alpha keys.
  EXPECT_NEAR(pose.offset.x, 3, 1e-4);
  EXPECT_NEAR(pose.fallVelocity.y, -2, 1e-4);
  EXPECT_NEAR(pose.fall.y, -29, 1e-4);
  EXPECT_FLOAT_EQ(pose.color.a, 0.5f);
}

}  // namespace
}  // namespace morvane
