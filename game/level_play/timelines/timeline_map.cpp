/*
 * Reads a map of timelines, replacing whatever pairs it held before.
 */
#include "game/level_play/timelines/timeline_map.h"

namespace morvane {

void Codec<game::TimelineMap>::Read(const Node& node, game::TimelineMap& map, Reader& reader) {
  map.pairs.clear();
  for (const Node& member : node.Members()) {
    reader.Within(member.key, member, [&] {
      auto& [key, value] = map.pairs.emplace_back();
      // The key is bare text, so it is wrapped as a plain node to be read as a reference like the
      // value.
      reader.Read(Node{.kind = Node::Kind::Plain, .text = member.key, .where = member.where}, key);
      reader.Read(member, value);
    });
  }
}

}  // namespace morvane
