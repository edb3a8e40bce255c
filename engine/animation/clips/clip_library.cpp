/*
 * Keeps clips, poses and events by name. A lookup tries the library's own map and then asks its
 * base, so an entry added here hides the base's entry of the same name.
 */
#include "engine/animation/clips/clip_library.h"

#include <utility>

namespace morvane {

void ClipLibrary::AddClip(std::string name, ClipPtr clip) {
  for (const ClipEvent& event : clip->events) {
    // FindEvent looks in the bases too, so an event known there gets no second definition and
    // keeps its one address.
    if (!FindEvent(event.name)) events.emplace(event.name, EventDefinition{event.name});
  }
  clips[std::move(name)] = std::move(clip);
}

void ClipLibrary::AddPose(std::string name, NamedPose pose) {
  poses[std::move(name)] = std::move(pose);
}

ClipPtr ClipLibrary::FindClip(std::string_view name) const {
  if (const auto found = clips.find(name); found != clips.end()) return found->second;
  return base ? base->FindClip(name) : nullptr;
}

const NamedPose* ClipLibrary::FindPose(std::string_view name) const {
  if (const auto found = poses.find(name); found != poses.end()) return &found->second;
  return base ? base->FindPose(name) : nullptr;
}

const EventDefinition* ClipLibrary::FindEvent(std::string_view name) const {
  if (const auto found = events.find(name); found != events.end()) return &found->second;
  return base ? base->FindEvent(name) : nullptr;
}

}  // namespace morvane
