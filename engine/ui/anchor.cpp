/*
 * Reads an anchor from content by trying the name of a point, then a stretching name, then four
 * numbers. A point gives an anchor whose two corners coincide, so it does not stretch.
 */
#include "engine/ui/anchor.h"

#include <array>

#include "engine/content/codecs.h"

namespace morvane {
namespace {

constexpr std::array<std::pair<std::string_view, Anchor>, 7> kStretchingAnchors = {{
    {"Fill", kFillParent},
    {"TopEdge", {{0, 1}, {1, 1}}},
    {"BottomEdge", {{0, 0}, {1, 0}}},
    {"LeftEdge", {{0, 0}, {0, 1}}},
    {"RightEdge", {{1, 0}, {1, 1}}},
    {"Row", {{0, 0.5f}, {1, 0.5f}}},
    {"Column", {{0.5f, 0}, {0.5f, 1}}},
}};

std::optional<Anchor> AnchorNamed(std::string_view name) {
  if (const auto point = ParseEnum<Alignment>(name)) return Anchor{ShareOf(*point), ShareOf(*point)};
  for (const auto& [known, anchor] : kStretchingAnchors) {
    if (known == name) return anchor;
  }
  return std::nullopt;
}

}  // namespace

Vec2 ShareOf(Alignment alignment) {
  // Relies on the order of `Alignment`, three to a row from the bottom up. `Right` is 5, so row 1
  // and column 2, which gives (1, 0.5).
  const auto [row, column] = std::div(static_cast<int>(alignment), 3);
  return Vec2(column, row) / 2.0f;
}

void Codec<Anchor>::Read(const Node& node, Anchor& value, Reader& reader) {
  if (const std::optional<Anchor> named = AnchorNamed(node.text)) {
    value = *named;
    return;
  }
  if (!node.IsList() || node.children.size() != 4) {
    node.FailExpecting("a point such as TopLeft, an edge such as TopEdge, Fill, Row, Column or four shares");
  }
  std::vector<float> shares;
  reader.Read(node, shares);
  // For example, [0, 0.5, 1, 0.5] gives the same anchor as Row.
  value = {{shares[0], shares[1]}, {shares[2], shares[3]}};
}

}  // namespace morvane
