#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace morvane::game {

// What goes with an effect each time that it is shown: its sound, and a jolt of the camera.
class EffectCue final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;

  AudioClip sound;
  float shake = 0;  // In world units.
};

}  // namespace morvane::game
