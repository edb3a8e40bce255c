#pragma once

#include <cstdint>

#include "engine/core/routine.h"
#include "sdk/player_services/audio/sound_operation.h"

namespace morvane::sdk {

// Takes one sound from its delay through its fades and loops to its end, one pass at the end of each frame.
// It counts the sound's time itself, in game time.
class SoundPlayback {
 public:
  SoundPlayback(SoundHandle sound, Ref<AudioSource> source, Vec2 defaultPitchRange, float fadeOutDuration);

  // Ends when the sound has completed or its source is gone.
  Routine Run();

 private:
  bool Over() const { return sound->isCompleted || !source; }
  void CountFrame();

  Routine FirstStart();
  Routine Pass();
  Routine FadeInStep();
  Routine FadeOutRoutine();
  Routine LoopForever();
  void LoopOrEnd();

  const SoundHandle sound;
  const Ref<AudioSource> source;
  const Vec2 defaultPitchRange;
  const float fadeOutDuration;
  const std::uint64_t startFrame;

  // Since the last start or loop point.
  float elapsed = 0;
  float fadeInLeft = 0;
  int loopsLeft = 0;
  bool fadeInStarted = false;
  bool loopStarted = false;
};

}  // namespace morvane::sdk
