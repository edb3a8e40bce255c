#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/level_play/interactables/skeleton_event_listener.h"

namespace morvane::game {

// Both skip what is gone. An object that is on show already starts again.
void ShowAllAfresh(const std::vector<Ref<SceneObject>>& objects);
void HideAll(const std::vector<Ref<SceneObject>>& objects);

// Stages a skeleton's animations by their events. An event that has the name of a sound plays that sound.
class AnimationCues final : public SkeletonListener {
 public:
  void Describe(Fields& fields) override;

 private:
  using ObjectsByEvent = std::map<std::string, std::vector<Ref<SceneObject>>>;

  void OnEvent(const std::string& name) override;
  std::string CheckEvents(const ObjectsByEvent& cues) const;

  std::map<std::string, AudioClip> sounds;  // For events of other names.
  ObjectsByEvent shows;                     // What is on show already starts again.
  ObjectsByEvent hides;
};

}  // namespace morvane::game
