#pragma once

#include <string>

#include "engine/scene/component.h"
#include "sdk/player_services/audio/cantorel_group.h"

namespace morvane::sdk {

// Plays a sound when it is enabled, or when an event calls `PlayOnce`.
class PlayAudioOnce final : public Component {
 public:
  void Describe(Fields& fields) override;

  void PlayOnce() { PlayAudio(); }
  void PlayAudio();

 private:
  void OnEnable() override;

  // Otherwise it plays on `source`, which it adds to its object if none is given.
  bool useCantorelSoundSources = true;
  SoundEnum soundEnum;
  AudioClip audioReference;
  AudioUseType useType = AudioUseType::ResourceName;
  std::string resourceName;
  Ref<AudioSource> source;
  bool playOnWake = true;
};

// Starts a sub-group looping when an event calls `TriggerSound`.
class CantorelSoundAction final : public Component {
 public:
  void Describe(Fields& fields) override;

  void TriggerSound();

 private:
  Ref<CantorelSubGroup> soundGroup;
};

}  // namespace morvane::sdk
