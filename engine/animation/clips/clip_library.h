#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/clips/clip.h"

namespace morvane {

// An event that some clip raises. A library has one for each name, so two can be compared by address.
struct EventDefinition {
  std::string name;
};

// The values of a named pose, by channel.
using NamedPose = std::map<int, float>;

// Clips and poses by name, on top of those of a library that is shared with others.
class ClipLibrary {
 public:
  using Clips = std::map<std::string, ClipPtr, std::less<>>;

  explicit ClipLibrary(std::shared_ptr<const ClipLibrary> base = nullptr) : base(std::move(base)) {}

  void AddClip(std::string name, ClipPtr clip);
  void AddPose(std::string name, NamedPose pose);

  // Null when there is none of that name.
  ClipPtr FindClip(std::string_view name) const;
  const NamedPose* FindPose(std::string_view name) const;
  const EventDefinition* FindEvent(std::string_view name) const;

  // Those added to this very library, or the base's if there are none.
  const Clips& MainClips() const { return clips.empty() && base ? base->MainClips() : clips; }
  bool Owns(std::string_view clipName) const { return clips.contains(clipName); }

 private:
  std::shared_ptr<const ClipLibrary> base;
  Clips clips;
  std::map<std::string, NamedPose, std::less<>> poses;
  std::map<std::string, EventDefinition, std::less<>> events;
};

}  // namespace morvane
