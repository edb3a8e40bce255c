#pragma once

#include <compare>
#include <functional>
#include <string>

#include "engine/audio/audio_mixer.h"
#include "engine/content/described.h"
#include "engine/core/ref.h"

namespace morvane::sdk {

class CantorelGroup;

// Which pool of sources and which mixer group a sound uses.
enum class SoundType { Default, Sfx, BgMusic };

// How an entry, a sub-group or a component finds its clip.
enum class AudioUseType { ResourceName, AudioClip, Addressables };

// A range of pitches, volumes or times.
struct RangedFloat {
  void Describe(Fields& fields);
  // A uniform draw from the range.
  float Draw() const;

  float minValue = 0;
  float maxValue = 0;
};

// An enumerated sound key, as a component can carry it.
struct SoundEnum {
  void Describe(Fields& fields);
  // Negative, zero or positive. Only the ids count.
  int CompareTo(const SoundEnum& other) const { return (id > other.id) - (id < other.id); }
  bool operator==(const SoundEnum&) const = default;

  std::string name;
  int id = 0;
};

// A sound key together with the group that holds it.
struct AudioVariant {
  SoundEnum enumVal;
  Ref<CantorelGroup> parentGroup;
  std::string searchString;
};

// A mixer group with its exposed volume.
struct MixerGroupData {
  AudioMixerGroup mixerGroup;
  std::string exposedVolume;
  float temporaryCachedDBValue = 0;
};

}  // namespace morvane::sdk

template <>
struct std::hash<morvane::sdk::SoundEnum> {
  size_t operator()(const morvane::sdk::SoundEnum& key) const {
    return std::hash<std::string>()(key.name) ^ std::hash<int>()(key.id);
  }
};
