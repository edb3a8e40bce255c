/*
 * Checks which Android calls a vibration turns into, by comparing the text of the calls that the
 * device has recorded. A test sets the abilities of the device or scripts a failure, launches the
 * app, vibrates and reads android.Played(). That record runs on across launches within a test, so
 * expectations add up.
 */
#include "engine/console/debug_console.h"
#include "sdk/player_services/haptics/vibration_effect.h"
#include "sdk/player_services/haptics/vibrator.h"
#include "tests/sdk/player_services/services_test.h"

namespace morvane::sdk {
namespace {

using testing::ElementsAre;
using HapticsTest = ServicesTest;

TEST_F(HapticsTest, EachDeviceGetsTheBestThatItHas) {
  struct Case {
    platform::AndroidAbilities device;
    std::string medium;
    std::string waveform;
  };
  const std::string withAmplitudes = "vibrate(createWaveform([0, 20], [40, 255], -1))";
  // The rows go down in ability. The medium vibration falls from a predefined effect to haptic
  // feedback of the view, then to a one-shot and at last to a bare duration. Without amplitude
  // control the waveform loses its amplitudes and the one-shot asks for 255 instead of -1.
  const std::vector<Case> cases = {
      {{.apiLevel = 29}, "vibrate(createPredefined(0))", withAmplitudes},
      {{.apiLevel = 28}, "performHapticFeedback(1, 2)", withAmplitudes},
      {{.apiLevel = 26, .performsHapticFeedback = false}, "vibrate(createOneShot(150, -1))", withAmplitudes},
      {{.apiLevel = 26, .hasAmplitudeControl = false, .performsHapticFeedback = false},
       "vibrate(createOneShot(150, 255))",
       "vibrate(createWaveform([0, 20], -1))"},
      {{.apiLevel = 25, .performsHapticFeedback = false}, "vibrate(150)", "vibrate([0, 20], -1)"},
  };
  std::vector<std::string> expected;
  for (const Case& each : cases) {
    // Set before the launch, so each row is played by an app that started with these abilities.
    android.abilities = each.device;
    app.Launch();
    Vibrator::Vibrate(VibrationType::Medium);
    EXPECT_TRUE(VibrationEffect::VibrateWaveform({0, 20}, {40, 255}, -1));
    // Nothing clears the record, so after the third row six calls are expected.
    expected.insert(expected.end(), {each.medium, each.waveform});
    EXPECT_EQ(android.Played(), expected);
  }

  android.abilities = {.hasVibrator = false};
  app.Launch();
  EXPECT_FALSE(Vibrator::CanVibrate());
  EXPECT_FALSE(VibrationEffect::VibrateOneShot(100));
}

TEST_F(HapticsTest, APresetKeepsItsBeatAndTheSwitchSilencesIt) {
  app.Launch();
  Vibrator::VibratePreset(VibrationPreset::Error);
  // Read at 0, 0.16, 0.32 and 0.48 seconds: the first beat comes at once, two follow, and the last
  // reading shows that there is no fourth.
  for (const size_t beats : {1, 2, 3, 3}) {
    EXPECT_EQ(android.Played().size(), beats);
    app.RunFor(0.16);
  }
  Vibrator::SetEnabled(false);
  Vibrator::VibratePreset(VibrationPreset::Success);
  Vibrator::Vibrate(VibrationType::Heavy);
  VibrationEffect::Cancel();
  // Three beats were there before the switch, so the three calls after it add one entry between
  // them.
  EXPECT_EQ(android.Played().size(), 4u);
}

TEST_F(HapticsTest, FailuresPlayNothing) {
  app.Launch();
  // The amplitudes here lie one step outside the accepted range: 256 is above 255, and -2 is below
  // -1, which asks for the default.
  EXPECT_THROW(VibrationEffect::VibrateOneShot(100, 256), std::out_of_range);
  EXPECT_THROW(VibrationEffect::VibrateWaveform({10}, {-2}, -1), std::out_of_range);
  android.script.Next("performHapticFeedback", {.fails = true});
  EXPECT_FALSE(HapticFeedback::Feedback(HapticFeedbackConstants::CONFIRM));
  ExpectLogged({"Error occurred while calling", "performHapticFeedback failed"});
  EXPECT_THAT(android.Played(), testing::IsEmpty());
}

TEST_F(HapticsTest, ACompositionDropsADelayWithoutAScale) {
  using enum VibrationEffectCompositionConstants;
  app.Launch();
  // Android takes a delay only after a scale. The first primitive has a delay of 5 but no scale,
  // so it comes out as addPrimitive(1); the third has both and keeps its 30.
  const CompositeVibration primitives[] = {
      {PRIMITIVE_CLICK, {}, 5}, {PRIMITIVE_THUD, 0.5f}, {PRIMITIVE_TICK, 0.25f, 30}};
  EXPECT_TRUE(VibrationEffectComposition::Vibrate(primitives));
  EXPECT_THAT(
      android.Played(),
      ElementsAre("vibrate(compose(addPrimitive(1), addPrimitive(2, 0.5), addPrimitive(7, 0.25, 30)))"));
}

TEST_F(HapticsTest, TheConsoleReachesTheView) {
  app.Launch();
  ShowDebugRows();
  // The options are expanded first, then the row is looked up. A button that isn't found makes
  // value() throw, which fails the test.
  for (const char* button : {"ExpandOptions", "HF_KEYBOARD_TAP"})
    std::get<ConsoleAction>(DebugConsole::Find("Vibrator", button).value().content)();
  EXPECT_THAT(android.Played(), ElementsAre("performHapticFeedback(3)"));
}

}  // namespace

}  // namespace morvane::sdk
