#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace morvane {

// How much of a coating is left, cell by cell. Positions are in cells, from the top left corner.
class ScratchMask {
 public:
  static constexpr uint8_t kIntact = 255;

  // `coating` says, row by row, how much there is to erase in each cell, so that the clear corners of a
  // picture do not count.
  ScratchMask(glm::ivec2 size, std::vector<uint8_t> coating);

  // Rubs a round brush along the line.
  void Erase(Vec2 from, Vec2 to, float radius);

  // From 0 to 1.
  float ErasedShare() const;
  glm::ivec2 Size() const { return size; }
  // Row by row, from 0 for erased to `kIntact`.
  const std::vector<uint8_t>& Remaining() const { return remaining; }

 private:
  glm::ivec2 size;
  std::vector<uint8_t> coating;
  std::vector<uint8_t> remaining;
  int64_t total = 0;
  int64_t erased = 0;
};

}  // namespace morvane
