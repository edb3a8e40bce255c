#pragma once

#include <vector>

#include "engine/animation/timeline/playable_director.h"
#include "engine/content/reader.h"
#include "engine/scene/scene_object.h"

namespace morvane::game {

// For each state of a level, told by the timeline that stands for it, the timeline to go on with.
struct TimelineMap {
  struct Pair {
    Ref<PlayableDirector> key;
    Ref<PlayableDirector> value;
  };

  std::vector<Pair> pairs;  // In the order written.
};

}  // namespace morvane::game

namespace morvane {

// Written as `{Asleep: Snort, Awake: Charge}`.
template <>
struct Codec<game::TimelineMap> {
  static void Read(const Node& node, game::TimelineMap& map, Reader& reader);
};

}  // namespace morvane
