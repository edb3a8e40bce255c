#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "sdk/player_services/audio/sound_operation.h"
#include "sdk/player_services/audio/sound_types.h"

namespace morvane::sdk {

// One entry: a clip, and how to play it.
struct CantorelSingleData {
  void Describe(Fields& fields);

  std::string resourceName;
  AudioUseType usageType = AudioUseType::AudioClip;
  bool isDeleted = false;
  bool isSettingsAssetGroup = false;
  AudioMixerGroup mixerGroup;
  AudioClip clip;
  Ref<CantorelSubGroup> subGroup;
  float randomWeight = 1;
  float pitch = 1;
  float volume = 1;
  int loop = 0;
  float delay = 0;
  float fadeIn = 3;
  float fadeOut = 3;
  bool hasFadeIn = false;
  bool hasFadeOut = false;
  bool hasSpecialLoop = false;
  RangedFloat loopRange{1, 1};
};

// The alternative entries for one sound.
class CantorelSubGroup : public Asset {
 public:
  void Describe(Fields& fields) override;

  virtual SoundHandle Play(const Ref<AudioSource>& source = nullptr);

  // Chooses by position, by weight or else the first, and writes the mixer group, a pitch and a volume into
  // the chosen entry. Null when there is nothing to choose.
  CantorelSingleData* SelectFromGroup(int sequenceIndex = -1);
  // -1 when no weight is positive.
  static int GetRandomWeightedIndex(std::span<const CantorelSingleData> entries);

  void SetMixerGroup(bool onInit, const AudioMixerGroup& defaultSfxMixerGroup);
  bool UsesDefaultSfxMixerGroup() const { return useMixerGroup && usesMainsfxMixerGroup; }
  bool UseRandom() const { return useRandom; }
  bool PlayInSequence() const { return playInSequence; }

  std::vector<CantorelSingleData> data;
  RangedFloat pitchRange{1, 1};
  RangedFloat volumeRange{1, 1};
  AudioMixerGroup sfxMixerGroup;
  bool usesMainsfxMixerGroup = true;
  bool useSameResourceTypeForGroup = true;
  // Its entries play only when this is `AudioClip`.
  AudioUseType groupUsageType = AudioUseType::ResourceName;
  bool useMixerGroup = true;
  Ref<AudioMixer> mixerGroup;
  std::string groupName;

 private:
  bool useRandom = false;
  bool playInSequence = false;
};

// A sub-group that plays its one `item` instead of choosing.
class CantorelBasicSoundItem final : public CantorelSubGroup {
 public:
  void Describe(Fields& fields) override;
  SoundHandle Play(const Ref<AudioSource>& source = nullptr) override;

  std::optional<CantorelSingleData> item;
};

// A named group of sub-groups. The player only carries it along with a handle.
class CantorelGroup final : public Asset {
 public:
  void Describe(Fields& fields) override;
  const AudioMixerGroup& GetDefaultSfxMixer() const { return mainSfxMixerGroup; }

  bool useSameResourceTypeForGroup = true;
  AudioUseType groupUsageType = AudioUseType::ResourceName;
  bool useMixerGroup = true;
  Ref<AudioMixer> mixerGroup;
  std::string groupName;
  bool isGlobalGroup = true;
  std::vector<std::string> enumStrings;
  std::vector<int> enumIDValues;
  bool hasMusic = false;
  bool loopMusic = false;
  bool hasSpecialLoopRange = false;
  std::vector<CantorelSingleData> music;
  RangedFloat loopRange;
  AudioMixerGroup mainMusicMixerGroup;
  AudioMixerGroup mainSfxMixerGroup;
  std::vector<Ref<CantorelSubGroup>> subGroups;
  bool showAdvancedSettings = false;
};

}  // namespace morvane::sdk
