/*
 * Renders short recipes and measures the samples for pitch, loudness, length and timing, rather
 * than comparing them with stored sounds. Faulty recipes are checked by the exact text of their
 * error.
 */
#include <gmock/gmock.h>

#include "tools/synth/render.h"

namespace morvane::synth {
namespace {

Samples Synthesise(const std::string& text) {
  Recipe recipe;
  recipe.Read("test.sound", text);
  return Render(recipe);
}

// Counts upward zero crossings.
double FrequencyBetween(const Samples& samples, double from, double to) {
  int cycles = 0;
  // Looks one sample back, so `from` has to come to at least one sample.
  for (std::size_t i = SampleCount(from); i < SampleCount(to); ++i)
    cycles += samples.at(i - 1) < 0 && samples.at(i) >= 0;
  return cycles / (to - from);
}

TEST(Synth, WrittenNotesSoundAtTheirPitchAndTime) {
  // At tempo 60 a bar lasts four seconds, shared equally by its entries. The first bar has four of
  // one second and the second has two of two seconds, so Bb3 sounds from 3 to 6 and C4 from 6 to
  // 8.
  const Samples tune = Synthesise("tempo 60\nplay sine\n| A4 C#5 . Bb3 | - C4 |");

  EXPECT_NEAR(FrequencyBetween(tune, 0.1, 0.8), 440, 2);
  EXPECT_NEAR(FrequencyBetween(tune, 1.1, 1.8), 554, 2);
  EXPECT_NEAR(tune.at(SampleCount(2.5)), 0, 1e-4);
  EXPECT_NEAR(FrequencyBetween(tune, 3.1, 5.5), 233, 2) << "The note is held across the bar line.";
  EXPECT_NEAR(FrequencyBetween(tune, 6.1, 7.5), 262, 2);
}

TEST(Synth, SoundsComeOutEquallyLoudButForTheirLevel) {
  const auto loudness = [](const std::string& text) { return LoudestStretch(Synthesise(text), 0.15); };
  const double plain = loudness("play sine length=1");

  EXPECT_NEAR(loudness("play triangle length=1 volume=-40") / plain, 1, 0.05);
  // A level of -6 decibels is a factor of about 0.501.
  EXPECT_NEAR(loudness("level -6\nplay sine length=1") / plain, 0.5, 0.01);
  EXPECT_LT(Peak(Synthesise("level 30\nplay noise length=1")), 0.9);
}

TEST(Synth, ALoopIsAsLongAsItsBarsAndCarriesItsTailRound) {
  // The bar lasts one second and A4 starts at 0.75. Its half second runs 0.25 past the end, and
  // that tail is heard at the start.
  const Samples loop = Synthesise("tempo 240\nloop 1\nplay sine length=0.5\n| . . . A4 |");

  EXPECT_EQ(loop.size(), SampleCount(1));
  EXPECT_NEAR(FrequencyBetween(loop, 0.01, 0.21), 440, 6);
}

TEST(Synth, AMistakeIsReportedWithItsLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"# A comment.\n\nplay kazoo", "test.sound:3: there is no voice 'kazoo'"},
      {"play sine lenght=1", "test.sound:1: there is no setting 'lenght'"},
      {"play sine length=1s", "test.sound:1: '1s' is not a number"},
      {"play sine pitch=440>0", "test.sound:1: '0' is not a frequency"},
      {"play sine gain=0>1@0.5>0@0.2", "test.sound:1: the points of '0>1@0.5>0@0.2' are out of order"},
      {"play sine\n| C4 H4 |", "test.sound:2: 'H4' is not a note"},
      {"| C4 |", "test.sound:1: bars need a 'play' statement above them"},
      {"play sine length=1 gain=0", "the recipe makes no sound"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { Synthesise(text); }, testing::ThrowsMessage<RecipeError>(testing::StrEq(message)));
  }
}

}  // namespace
}  // namespace morvane::synth
