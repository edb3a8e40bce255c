/*
 * Runs a simulated loading bar and a trail's fade on the app's own clock and reads their values at
 * chosen moments. Each test launches the managers first and then spawns its object from scene
 * text.
 */
#include "engine/ui/ui_image.h"
#include "game/shell/boot/simulated_loading_bar.h"
#include "game/shell/effects/additional_component_utilities.h"
#include "tests/game/support/level_test.h"

namespace morvane::game {
namespace {

using ShellHelpersTest = LevelTest;

TEST_F(ShellHelpersTest, TheLoadingBarWaitsShortOfTheEndUntilItIsCompleted) {
  app.SetFrameRate(200);
  LaunchManagers();
  const Ref<SceneObject> screen = Spawn(R"(
SimulatedLoadingBar: {bgTransform: Bar, simProgressImage: Bar, totalTime: 2}
children: {Bar: {active: false, UiImage: {}}}
)")
                                      ->Child(0);
  const UiImage& fill = *screen->Get<UiImage>();
  SimulatedLoadingBar& bar = *SimulatedLoadingBar::Instance();

  // A completion before the start must not carry over: 5 s into a 2 s bar the fill still waits
  // near 0.95, and a second start leaves it there.
  bar.CompleteProgress();
  bar.StartSimulatedProgress();
  app.RunFor(5);
  bar.StartSimulatedProgress();
  EXPECT_NEAR(fill.fillAmount, 0.95f, 0.011f);

  bar.CompleteProgress();
  app.RunFor(0.4);
  EXPECT_EQ(fill.fillAmount, 1);
  EXPECT_TRUE(screen->ActiveSelf());
  app.RunFor(0.2);
  EXPECT_FALSE(screen->ActiveSelf());
}

TEST_F(ShellHelpersTest, ATrailFadesInTheSecondHalfOfItsTime) {
  LaunchManagers();
  const Ref<TrailRenderer> trail = Spawn("TrailRenderer: {}")->Get<TrailRenderer>();
  const RoutineHandle fade =
      Routines::Start(AdditionalComponentUtilities::FadeTrailRenderer(trail, false, 2));
  app.RunFor(0.9);
  EXPECT_EQ(trail->startColor.a, 1);
  app.RunFor(0.6);
  // At 1.5 s of 2 a quarter is left, where a straight fade from 1 over the second half would leave
  // 0.5.
  EXPECT_NEAR(trail->endColor.a, 0.25f, 0.02f);
  app.RunFor(0.6);
  EXPECT_FALSE(fade.Running());
}

}  // namespace

}  // namespace morvane::game
