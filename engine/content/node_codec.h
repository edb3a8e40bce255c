#pragma once

#include "engine/content/reader.h"

namespace morvane {

// Keeps a field as it was written, for one whose meaning depends on others. Left out, it stays null.
template <>
struct Codec<Node> {
  static void Read(const Node& node, Node& kept, Reader&) { kept = node; }
};

}  // namespace morvane
