#pragma once

#include <set>
#include <string>

#include "engine/animation/clips/key_reader.h"

namespace morvane {

// Reads clips and poses into a library, as `docs/animation.md` describes them. Faults go to the `Reader`.
class ClipReader {
 public:
  ClipReader(IChannelMap& channels, ClipLibrary& library, Reader& reader)
      : library(library), reader(reader), keyReader(channels, library, reader) {}

  // A map of poses by name.
  void AddPoses(const Node& poses);

  // A map of clips by name. They may build on each other in any order.
  void AddClips(const Node& clips);

  // A name, a list or a map.
  ClipPtr Read(const Node& node);

 private:
  struct Written;

  ClipPtr Find(const Node& name);
  void Define(const Node& member);
  ClipPtr Build(const Node& node, const Written& written);
  Chain BuildChain(const Node& node, const Written& written);

  ClipLibrary& library;
  Reader& reader;
  KeyReader keyReader;
  const Node* pending = nullptr;
  std::set<std::string> underWay;
};

}  // namespace morvane
