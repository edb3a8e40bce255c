/*
 * Runs an app whose audio output is a plain mixer that the test itself pulls samples from, so
 * loudness can be measured without a sound device. The constructor registers the types, installs
 * that output and writes synthesised WAV clips into the content. A test starts a clip with Play
 * and then calls Record, which steps the app and mixes frame by frame, leaving one level per frame
 * for Recording to search.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/types.h"
#include "engine/audio/voice_mixer.h"
#include "engine/core/backend.h"
#include "sdk/player_services/audio/cantorel.h"
#include "sdk/player_services/setup/types.h"
#include "tests/support/app_test.h"

namespace morvane::sdk {

// A run that is listened to. Its clips "one", "two" and "ten" last that many seconds at a steady level, and
// "rise" climbs to that level in one second.
class AudioTest : public AppTest {
 protected:
  using Sounds = SoundOperationExtensions;

  // The loudness of each frame that has been mixed, where one clip at full volume is 1.
  struct Recording {
    // A time at or beyond the end of the recording makes at() throw. At(0.5) reads level 30.
    float At(double second) const { return levels.at(static_cast<size_t>(second * 60)); }
    double SecondsHeard() const { return static_cast<double>(std::ranges::count_if(levels, Audible)) / 60; }
    double FirstHeard() const {
      // If nothing was audible this is the length of the recording, since find_if then returns the
      // end.
      return static_cast<double>(std::ranges::find_if(levels, Audible) - levels.begin()) / 60;
    }
    static bool Audible(float level) { return level > 0.001f; }

    std::vector<float> levels;
  };

  AudioTest() {
    RegisterAudioTypes(app.setup.types);
    RegisterPlayerServicesTypes(app.setup.types);
    app.setup.backends.emplace_back(Backend<IAudioOutput>::Emplace<Listener>);
    WriteContent("one.wav", Wav(1, false));
    WriteContent("two.wav", Wav(2, false));
    WriteContent("ten.wav", Wav(10, false));
    WriteContent("rise.wav", Wav(1, true));
  }

  static Cantorel& Player() { return *Cantorel::Instance(); }
  static SoundHandle Play(const std::string& clip) { return Player().PlayAudioClip(AudioClip::Load(clip)); }

  Recording Record(double seconds) {
    Recording recording;
    // One sixtieth of a second of sound, mixed once after each step.
    std::vector<float> samples(VoiceMixer::kSampleRate / 60);
    while (static_cast<double>(recording.levels.size()) < seconds * 60) {
      app.Step();
      Backend<IAudioOutput>::Get().Voices().Mix(samples);
      // The last sample stands for the whole frame. A sample of 4096 reaches the mix as 0.125, and
      // 0.125 * 32768 / 4096 is 1.
      recording.levels.push_back(samples.back() * 32768 / kLevel);
    }
    return recording;
  }

 private:
  static constexpr int kLevel = 4096;
  static constexpr int kRate = 1000;

  struct Listener final : IAudioOutput {
    VoiceMixer& Voices() override { return voices; }
    VoiceMixer voices;
  };

  static std::string Wav(int seconds, bool rising) {
    const auto number = [](int value, int size) {
      std::string bytes;
      // Lowest byte first, as WAV requires: number(1000, 2) gives E8 03.
      for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
      return bytes;
    };
    const int count = seconds * kRate;
    // A 44-byte header for 16-bit mono PCM. The first size counts what follows it: one second has
    // 2000 bytes of samples, so it is 2036.
    std::string wav = "RIFF" + number(36 + 2 * count, 4) + "WAVEfmt " + number(16, 4) + number(1, 2) +
                      number(1, 2) + number(kRate, 4) + number(2 * kRate, 4) + number(2, 2) + number(16, 2) +
                      "data" + number(2 * count, 4);
    // The product is formed before the division, or the ramp would stay at 0. Sample 500 of 1000
    // is 2048, half the level.
    for (int i = 0; i < count; ++i) wav += number(rising ? kLevel * i / count : kLevel, 2);
    return wav;
  }
};

}  // namespace morvane::sdk
