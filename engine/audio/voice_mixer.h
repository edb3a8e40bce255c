#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/wav_file.h"

namespace morvane {

// Adds up the sounds that are playing. The main thread steers the voices and the sound device's thread calls
// `Mix`. Every change of loudness, a stop or a pause included, is spread over a few milliseconds, so that
// none clicks.
class VoiceMixer {
 public:
  static constexpr int kSampleRate = 44100;

  using VoiceId = std::uint64_t;

  // What can change while a voice plays.
  struct Controls {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
  };

  // The waveform is not empty. A voice that reaches its end goes by itself, and its id is then ignored.
  VoiceId Start(std::shared_ptr<const Waveform> waveform, double fromSeconds, Controls controls);
  void Steer(VoiceId id, Controls controls);
  void Stop(VoiceId id);

  // Fills `output` with the next mono samples, all between -1 and 1.
  void Mix(std::span<float> output);

 private:
  // One playing of one waveform.
  struct Voice {
    // Returns whether there is more to come.
    bool AddTo(std::span<float> output);
    float Sample() const;

    VoiceId id = 0;
    std::shared_ptr<const Waveform> waveform;
    Controls controls;
    double position = 0;
    float gain = 0;
    bool stopping = false;
  };

  Voice* Find(VoiceId id);

  std::mutex mutex;
  std::vector<Voice> voices;
  VoiceId lastId = 0;
};

// Where the run's sound goes. A run without one is silent, and reads no samples.
class IAudioOutput {
 public:
  virtual ~IAudioOutput() = default;
  virtual VoiceMixer& Voices() = 0;
};

}  // namespace morvane
