/*
 * Keeps how much of each cell is left and a running sum of what has been erased, weighted by the
 * coating. Erase updates both together, so the share needs no pass over the cells.
 */
#include "engine/ui/scratch_mask.h"

#include <algorithm>
#include <numeric>

namespace morvane {
namespace {

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  const float lengthSquared = glm::dot(along, along);
  // A line without length has no direction; share 0 then measures the distance to its start.
  const float share =
      lengthSquared > 0 ? std::clamp(glm::dot(point - from, along) / lengthSquared, 0.f, 1.f) : 0;
  return glm::distance(point, from + along * share);
}

}  // namespace

// The parameter has been moved from, so the later members read the stored coating, which must stay
// declared before them.
ScratchMask::ScratchMask(glm::ivec2 size, std::vector<uint8_t> coating)
    : size(size),
      coating(std::move(coating)),
      remaining(this->coating.size(), kIntact),
      total(std::accumulate(this->coating.begin(), this->coating.end(), int64_t{0}) * kIntact) {}

void ScratchMask::Erase(Vec2 from, Vec2 to, float radius) {
  const glm::ivec2 first = glm::clamp(glm::min(from, to) - radius - 1.f, Vec2(0), Vec2(size));
  const glm::ivec2 end = glm::clamp(glm::max(from, to) + radius + 2.f, Vec2(0), Vec2(size));
  for (int row = first.y; row < end.y; ++row) {
    for (int x = first.x; x < end.x; ++x) {
      // The brush's edge is one cell soft.
      const float outside = DistanceToSegment(Vec2(x, row) + 0.5f, from, to) - radius + 0.5f;
      const size_t cell = static_cast<size_t>(row) * size.x + x;
      // With radius 10, a cell centre 9.5 away is erased, one 10 away keeps at most 127, and one
      // 10.5 away is untouched. The minimum keeps a stroke from restoring a cell or counting it
      // twice.
      const auto left =
          std::min(remaining[cell], static_cast<uint8_t>(std::clamp(outside, 0.f, 1.f) * kIntact));
      erased += int64_t{coating[cell]} * (remaining[cell] - left);
      remaining[cell] = left;
    }
  }
}

float ScratchMask::ErasedShare() const {
  return total > 0 ? static_cast<float>(static_cast<double>(erased) / static_cast<double>(total)) : 0;
}

}  // namespace morvane
