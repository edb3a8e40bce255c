#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/content/described.h"
#include "engine/content/reader.h"
#include "engine/core/ref.h"

namespace morvane {

// The tree of groups through which sources play, each with a volume in decibels. A game has one:
// `Config/AudioMixer`.
class AudioMixer final : public Asset {
 public:
  // At or below this a group is silent.
  static constexpr float kSilence = -80;

  // Empty when the content has none.
  static Ref<AudioMixer> Main();

  void Describe(Fields& fields) override;
  void Validate() override;

  // A group's volume, by the name under which it is exposed. False, or nothing, for a name that no group has.
  bool SetFloat(const std::string& parameter, float decibels);
  std::optional<float> GetFloat(const std::string& parameter);

  bool HasGroup(const std::string& group) const { return groups.contains(group); }
  // The factor that the group and those above it come to.
  float Gain(const std::string& group) const;

 private:
  // One node of the tree.
  struct Group {
    void Describe(Fields& fields);

    std::string parent;
    float volume = 0;
    std::string exposedVolume;
  };

  Group* Exposing(const std::string& parameter);

  std::map<std::string, Group> groups;
};

// One of the mixer's groups, or none. Content writes its name.
struct AudioMixerGroup {
  explicit operator bool() const { return static_cast<bool>(mixer); }
  bool operator==(const AudioMixerGroup&) const = default;

  float Gain() const { return mixer ? mixer->Gain(name) : 1; }

  Ref<AudioMixer> mixer;
  std::string name;
};

template <>
struct Codec<AudioMixerGroup> {
  static void Read(const Node& node, AudioMixerGroup& group, Reader&);
};

}  // namespace morvane
