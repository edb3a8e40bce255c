/*
 * Finds endings that come back too often or too soon along the order in which a player meets the
 * levels. PlayersOrder lays out the main and special levels as one sequence, and OwnClips collects
 * the clip names that each level's file mentions. CheckEndingKinds then walks the sequence once
 * for each kind of ending and gathers every breach, so that one exception reports them all. The
 * places and their sets of clips are parallel lists, joined by index.
 */
#include "tools/playtest/ending_kinds.h"

#include <algorithm>
#include <set>

#include "engine/content/content_library.h"
#include "engine/core/text.h"
#include "game/level_play/runtime/level_initializer.h"
#include "tools/playtest/level_files.h"

namespace morvane::playtest {
namespace {

constexpr const char* kRemoteEntries = "Config/NimbrelRemoteEntries";
constexpr int kMostLevels = 6;
constexpr int kLeastApart = 10;
constexpr int kLevelsBetweenSpecials = 10;

// A level has this kind of ending when its file names at least one of the clips.
struct EndingKind {
  const char* name;
  std::vector<std::string_view> clips;
};

// The person's endings that are told by one picture, whatever the room.
const std::vector<EndingKind> kKinds = {
    {"the electric starburst", {"zapped"}},
    {"the head stuck upside down in the floor", {"buried", "launched"}},
};

// A clip, a list of them, or a map with `clip:`; its `keys` and `events` name no clip.
void NoteClips(const Node& value, std::set<std::string>& clips) {
  if (value.IsScalar()) {
    clips.insert(value.Text());
  } else if (value.IsList()) {
    for (const Node& item : value.Items()) NoteClips(item, clips);
  } else if (const Node* clip = value.IsMap() ? value.Find("clip") : nullptr) {
    NoteClips(*clip, clips);
  }
}

// Those that a skeleton's animations and a timeline's skeleton tracks play.
void FindClips(const Node& node, std::set<std::string>& clips) {
  if (!node.IsMap() && !node.IsList()) return;
  // The search goes down through every map and list, but what lies under a recognised
  // `animations`, `play` or `loop` goes to NoteClips instead. A `play` without a `target` beside
  // it is searched like any other key.
  for (const Node& child : node.IsMap() ? node.Members() : node.Items()) {
    if (node.IsMap() && child.key == "animations" && child.IsMap()) {
      for (const Node& animation : child.Members()) NoteClips(animation, clips);
    } else if (node.IsMap() && (child.key == "play" || child.key == "loop") && child.IsMap() &&
               node.Find("target")) {  // A skeleton track.
      for (const Node& played : child.Members()) NoteClips(played, clips);
    } else {
      FindClips(child, clips);
    }
  }
}

std::set<std::string> OwnClips(const std::string& document) {
  const std::string file = document + ".yaml";
  std::set<std::string> clips;
  // Parses this one file's text by itself, so clips from a document that it extends do not count.
  // A file that cannot be read gives no clips.
  FindClips(Node::ParseYaml(ContentLibrary::Current().Read(file).value_or(""), file), clips);
  return clips;
}

struct Place {
  std::string number;  // As the player sees it: "level 12", or "special 1".
  std::string document;
};

std::vector<Place> PlayersOrder(const Node& entries, const game::LevelInitializer& lists) {
  std::vector<int> specials;
  if (const Node* order = entries.Find("specialLevelOrder"); order && order->IsList()) {
    // An entry that is not a number becomes 0 instead of being dropped, so the specials after it
    // keep their places.
    for (const Node& entry : order->Items()) specials.push_back(ParseNumber<int>(entry.text).value_or(0));
  }
  std::vector<Place> places;
  const Node* order = entries.Find("orderedLevels");
  if (!order || !order->IsList()) return places;
  int played = 0;
  for (const Node& entry : order->Items()) {
    const auto found = lists.addressableLevelDatas.find(ParseNumber<int>(entry.text).value_or(0));
    if (found == lists.addressableLevelDatas.end()) continue;  // `CheckOrders` says so.
    places.push_back({fmt::format("level {}", ++played), found->second.Path()});
    // Each special level once: after them all, they come round again, but by then much has been played.
    const size_t block = played / kLevelsBetweenSpecials;
    // With specials 4 and 7, level 10 gives block 1 and special 4, level 20 gives block 2 and
    // special 7, and level 30 gives block 3, past the end, so nothing. A multiple of ten makes the
    // block at least 1, which keeps the index below in range.
    if (played % kLevelsBetweenSpecials != 0 || block > specials.size()) continue;
    const int special = specials[block - 1];
    if (const auto level = lists.specialLevelDatas.find(special); level != lists.specialLevelDatas.end()) {
      places.push_back({fmt::format("special {}", special), level->second.Path()});
    }
  }
  return places;
}

std::string Named(const Place& place) {
  return fmt::format("{} ({})", place.number, ShortName(place.document));
}

}  // namespace

void CheckEndingKinds(const SceneObject& root) {
  const Ref<game::LevelInitializer> lists = root.Get<game::LevelInitializer>();
  // Lets the check be called on any document; it does its work only where the level lists are.
  if (!lists) return;

  const Node entries = ContentLibrary::Current().ReadDocument(kRemoteEntries);
  const std::vector<Place> places = PlayersOrder(entries, *lists);
  std::vector<std::set<std::string>> clips;
  for (const Place& place : places) clips.push_back(OwnClips(place.document));

  std::vector<Problem> problems;
  const Node* order = entries.Find("orderedLevels");
  const auto report = [&](std::string message) {
    // The order cannot be null here: reports come only from levels in `places`, and PlayersOrder
    // leaves that empty unless orderedLevels is a list.
    problems.push_back({*order->where.file, order->where.line, "orderedLevels", std::move(message)});
  };
  for (const EndingKind& kind : kKinds) {
    std::vector<size_t> ending;
    for (size_t i = 0; i < places.size(); ++i) {
      if (std::ranges::any_of(kind.clips,
                              [&](std::string_view clip) { return clips[i].contains(std::string(clip)); })) {
        ending.push_back(i);
      }
    }
    if (ending.size() > kMostLevels) {
      std::vector<std::string> names;
      for (const size_t i : ending) names.push_back(Named(places[i]));
      report(fmt::format("{} ends {} levels, more than {}: {}", kind.name, ending.size(), kMostLevels,
                         fmt::join(names, ", ")));
    }
    for (size_t i = 1; i < ending.size(); ++i) {
      // Indices rise, so comparing neighbours finds the closest pairs. Distance counts specials
      // too: level 5 is at index 4 and level 14 at index 14, after the special at 10, so they are
      // 10 apart and pass.
      if (ending[i] - ending[i - 1] >= kLeastApart) continue;
      report(fmt::format("{} ends both {} and {}, fewer than {} levels apart", kind.name,
                         Named(places[ending[i - 1]]), Named(places[ending[i]]), kLeastApart));
    }
  }
  if (!problems.empty()) throw ContentError(std::move(problems));
}

}  // namespace morvane::playtest
