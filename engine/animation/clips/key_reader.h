#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/animation/clips/channel_map.h"
#include "engine/animation/clips/clip_library.h"
#include "engine/content/reader.h"

namespace morvane {

// A list's items, or else the node alone: many fields take one value or several.
std::span<const Node> OneOrMany(const Node& node);

// The words of a key such as "armL armR".
std::vector<std::string_view> WordsOf(std::string_view text);

// Reads poses, and the lines of a clip's `keys`, as `docs/animation.md` describes them.
class KeyReader {
 public:
  // What the lines of one clip have in common.
  struct Timing {
    float duration = 0;
    Ease ease = Ease::InOutSine;
  };

  KeyReader(IChannelMap& channels, const ClipLibrary& library, Reader& reader)
      : channels(channels), library(library), reader(reader) {}

  // A map of properties and their values.
  NamedPose ReadPose(const Node& node);

  // The name of a pose, or several laid over each other.
  NamedPose ReadPoseNames(const Node& node);

  std::vector<KeyLine> ReadLines(const Node& keys, Timing timing);

  // The time that a member of a map is keyed with: "0.3", "0.3 OutBack" or "end".
  static float TimeOf(const Node& member, float duration);

  // The latest time among the members of a map, a wave's `to` included.
  static float LastTime(const Node& node);

 private:
  // A key whose value has not been read yet.
  struct WrittenKey {
    float time;
    std::optional<Ease> ease;
    const Node* value;
  };

  using Values = std::vector<std::optional<float>>;

  static std::vector<WrittenKey> KeysOf(const Node& line, bool takesPairs, Timing timing);

  void ReadLane(const Node& lane, Timing timing, std::vector<KeyLine>& lines);
  void ReadKeys(const Node& line, Binding binding, Timing timing, std::vector<KeyLine>& lines);
  void ReadWave(const Node& line, Binding binding, Timing timing, std::vector<KeyLine>& lines);
  std::vector<Binding> Bind(const Node& line);
  Values ReadValues(const Node& node, ValueForm form);

  template <class T>
  T Read(const Node& node) {
    T value{};
    reader.Read(node, value);
    return value;
  }

  IChannelMap& channels;
  const ClipLibrary& library;
  Reader& reader;
};

}  // namespace morvane
