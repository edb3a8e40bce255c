#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace morvane::game {

// The sounds of an item, when it is touched and when it is used. On a target: that of its final blow.
class SoundAction final : public Component {
 public:
  void Describe(Fields& fields) override;

  void PlaySound() const;
  void PlaySoundOnTouch() const;

  AudioClip soundAudioClip;
  AudioClip soundOnTouchAudioClip;
  int loopCount = 1;
  float delay = 0;
};

}  // namespace morvane::game
