/*
 * Drives the mixer by hand: a test starts voices on a short constant waveform, mixes a chosen
 * number of samples and judges the numbers that come out. Successive mixes continue the same
 * voices, so a test can steer or stop a voice between them. One test mixes on a second thread
 * instead, while voices come and go.
 */
#include "engine/audio/voice_mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace morvane {
namespace {

constexpr int kRate = VoiceMixer::kSampleRate;

// A level of one half, held for a tenth of a second.
std::shared_ptr<const Waveform> Plateau(int sampleRate = kRate) {
  // 16384 is half of 32768. The count follows the rate, so the length stays a tenth of a second at
  // any rate divisible by ten.
  return std::make_shared<Waveform>(Waveform{sampleRate, std::vector<std::int16_t>(sampleRate / 10, 16384)});
}

std::vector<float> Mixed(VoiceMixer& mixer, int count) {
  // Filled with a value beyond full scale, so that a sample which Mix fails to write stands out.
  std::vector<float> output(count, 9.0f);
  mixer.Mix(output);
  return output;
}

double SoundingSeconds(const std::vector<float>& output) {
  // Counting non-zero samples measures time only because the plateau itself holds no zero.
  return static_cast<double>(std::ranges::count_if(output, [](float sample) { return sample != 0; })) / kRate;
}

TEST(VoiceMixer, LengthFollowsPitchRateStartAndLoop) {
  const struct {
    const char* what;
    int sampleRate;
    double from;
    VoiceMixer::Controls controls;
    double seconds;
  } cases[] = {
      {"plain", kRate, 0, {}, 0.1},
      {"an octave up", kRate, 0, {.pitch = 2}, 0.05},
      {"recorded at half the rate", kRate / 2, 0, {}, 0.1},
      {"entered part-way", kRate, 0.07, {}, 0.03},
      {"entered past the end", kRate, 5, {}, 0},
      {"looping", kRate, 0, {.pitch = 1.37f, .loop = true}, 1},
      {"paused", kRate, 0, {.paused = true}, 0},
  };
  for (const auto& test : cases) {
    VoiceMixer mixer;
    // A full second is mixed: a voice at pitch 2 sounds for 0.1 / 2 = 0.05 of it, one entered at
    // 0.07 for the remaining 0.03, and a looping one throughout, with no gap where it wraps.
    mixer.Start(Plateau(test.sampleRate), test.from, test.controls);
    EXPECT_NEAR(SoundingSeconds(Mixed(mixer, kRate)), test.seconds, 1e-4) << test.what;
  }
}

TEST(VoiceMixer, VoicesAddUpButNeverPassFullScale) {
  VoiceMixer mixer;
  mixer.Start(Plateau(), 0, {});
  mixer.Start(Plateau(), 0, {.gain = 0.5f});
  // 0.5 + 0.5 * 0.5 = 0.75, already in the first sample, so a new voice does not fade in.
  EXPECT_FLOAT_EQ(Mixed(mixer, 1)[0], 0.75f);

  for (int i = 0; i < 10; ++i) mixer.Start(Plateau(), 0, {});
  // The plain sum would now be 0.75 + 10 * 0.5 = 5.75.
  const float piledUp = Mixed(mixer, 1)[0];
  EXPECT_GT(piledUp, 0.9f);
  EXPECT_LE(piledUp, 1.0f);
}

TEST(VoiceMixer, PausingResumingAndStoppingDoNotClick) {
  VoiceMixer mixer;
  const auto voice = mixer.Start(Plateau(), 0, {});
  float previous = Mixed(mixer, 100).back();
  const auto glidesTo = [&](int count) {
    // The exchange carries the last sample over to the next call, so a jump between two mixes is
    // caught as well.
    for (float sample : Mixed(mixer, count)) EXPECT_NEAR(sample, std::exchange(previous, sample), 0.005f);
    return previous;
  };

  mixer.Steer(voice, {.paused = true});
  // This mixes ten times the waveform's length; had the pause not held the place, nothing would be
  // left to resume.
  EXPECT_EQ(glidesTo(kRate), 0);
  mixer.Steer(voice, {});
  EXPECT_EQ(glidesTo(1000), 0.5f) << "A paused voice keeps its place.";
  mixer.Stop(voice);
  EXPECT_EQ(glidesTo(1000), 0);
  // Steering a voice that was stopped must not bring it back.
  mixer.Steer(voice, {});
  EXPECT_EQ(glidesTo(1000), 0);
}

TEST(VoiceMixerThreads, IsSteeredWhileAnotherThreadMixes) {
  VoiceMixer mixer;
  {
    const std::jthread device([&](const std::stop_token& stop) {
      while (!stop.stop_requested()) Mixed(mixer, 64);
    });
    const auto waveform = Plateau();
    for (int i = 0; i < 300; ++i) {
      const auto voice = mixer.Start(waveform, 0, {.loop = true});
      mixer.Steer(voice, {.gain = 0.5f, .loop = true});
      mixer.Stop(voice);
    }
  }
  // The thread has been stopped and joined at the end of the block above. The voices loop, so
  // silence here means that each Stop took effect.
  EXPECT_EQ(Mixed(mixer, 1000).back(), 0);
}

}  // namespace
}  // namespace morvane
