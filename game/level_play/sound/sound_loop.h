#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace morvane::sdk {
class SoundOperation;
}

namespace morvane::game {

// A clip that plays round and round until its owner stops it.
class SoundLoop {
 public:
  // Does nothing while it plays, while effects are muted, or without a clip.
  void Play(const AudioClip& clip);

  // Tells whether it was playing.
  bool Stop();

 private:
  std::shared_ptr<sdk::SoundOperation> operation;
};

}  // namespace morvane::game
