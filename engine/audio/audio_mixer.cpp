/*
 * Works out how loud a group is from its own volume and those of its parents, and lets volumes be
 * read and set by their exposed names. `Validate` makes sure that each chain of parents ends, and
 * the codec turns a group's name in content into a handle on the main mixer.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

#include "engine/content/fields.h"
#include "engine/content/resources.h"

namespace morvane {

Ref<AudioMixer> AudioMixer::Main() {
  return Resources::Load<AudioMixer>("Config/AudioMixer");
}

void AudioMixer::Describe(Fields& fields) {
  fields.Required("groups", groups);
}

void AudioMixer::Group::Describe(Fields& fields) {
  fields.Optional("parent", parent);
  fields.Optional("volume", volume);
  fields.Optional("exposedVolume", exposedVolume);
}

void AudioMixer::Validate() {
  for (const auto& [name, group] : groups) {
    std::string above = group.parent;
    for (std::size_t depth = 0; !above.empty(); ++depth, above = groups.at(above).parent) {
      // A chain without a loop ends before `depth` gets to the number of groups. With two groups
      // that are each other's parent, the third look, at depth 2, throws.
      if (!HasGroup(above) || depth == groups.size())
        throw std::invalid_argument(fmt::format("the parents of {} do not lead to a top group", name));
    }
  }
}

bool AudioMixer::SetFloat(const std::string& parameter, float decibels) {
  Group* group = Exposing(parameter);
  if (group) group->volume = decibels;
  return group != nullptr;
}

std::optional<float> AudioMixer::GetFloat(const std::string& parameter) {
  const Group* group = Exposing(parameter);
  return group ? std::optional(group->volume) : std::nullopt;
}

float AudioMixer::Gain(const std::string& group) const {
  float decibels = 0;
  auto entry = groups.find(group);
  for (std::size_t depth = 0; entry != groups.end() && depth < groups.size(); ++depth) {
    // One silent group mutes everything below it, however loud the others are.
    if (entry->second.volume <= kSilence) return 0;
    decibels += entry->second.volume;
    entry = groups.find(entry->second.parent);
  }
  // Decibels add up along the chain: -14 under -6 comes to -20, a factor of 0.1.
  return std::pow(10.0f, decibels / 20);
}

AudioMixer::Group* AudioMixer::Exposing(const std::string& parameter) {
  for (auto& [name, group] : groups) {
    // Without the first test, an empty parameter would match a group that exposes nothing.
    if (!parameter.empty() && group.exposedVolume == parameter) return &group;
  }
  return nullptr;
}

void Codec<AudioMixerGroup>::Read(const Node& node, AudioMixerGroup& group, Reader&) {
  const Ref<AudioMixer> mixer = AudioMixer::Main();
  if (!mixer || !mixer->HasGroup(node.Text()))
    node.Fail(fmt::format("the mixer has no group \"{}\"", node.text));
  group = {mixer, node.text};
}

}  // namespace morvane
