#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/core/math.h"
#include "sdk/player_services/audio/engine_serialized_dictionary.h"
#include "sdk/player_services/audio/sound_types.h"

namespace morvane::sdk {

enum class CantorelLogInfo { VERBOSE, DEBUG, WARN, ERROR, SURPRESS };

// Whether sounds are played by name, and how much the library logs.
struct CantorelAudioService {
  void Describe(Fields& fields);

  bool isStubService = false;
  CantorelLogInfo logInfo = CantorelLogInfo::VERBOSE;
};

// From a sound's key to its `CantorelSubGroup`.
using CantorelCatalog = EngineSerializedDictionary<std::string, Ref<Asset>>;

// The asset that holds the catalog.
class CantorelDictionary final : public Asset {
 public:
  void Describe(Fields& fields) override;

  std::optional<CantorelCatalog> catalog;
};

// The audio library's settings: the asset "CantorelSettings".
class CantorelSettings final : public Asset {
 public:
  void Describe(Fields& fields) override;

  bool useAudioMixer = false;
  AudioMixerGroup sfxMixer;
  std::string exposedSfxMixerValue;
  AudioMixerGroup musicMixer;
  std::string exposedMusicMixerValue;
  // Also stands in for either of the other two that is missing.
  AudioMixerGroup defaultMixer;
  std::string exposedMixerValue;
  int initialSourceCount = 5;
  std::vector<Ref<CantorelGroup>> cantorelGroups;
  Vec2 defaultRandomRangeForPitch{0.95f, 1.05f};
  float defaultFadeDuration = 3;
  AudioUseType defaultUsageType = AudioUseType::AudioClip;
  CantorelAudioService audioService;
  Ref<CantorelDictionary> cantorelDictionary;
};

}  // namespace morvane::sdk
