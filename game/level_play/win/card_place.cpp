#include "game/level_play/win/card_place.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>

namespace morvane::game {
namespace {

constexpr float kGridStep = 0.1f;
constexpr float kScaleStep = 0.05f;
constexpr float kClearance = 0.08f;

float OverlapArea(const Rect& a, const Rect& b) {
  const Vec2 low = glm::max(a.min, b.min);
  const Vec2 high = glm::min(a.max, b.max);
  return high.x > low.x && high.y > low.y ? (high.x - low.x) * (high.y - low.y) : 0;
}

float OverlapWith(const Rect& card, std::span<const Rect> others) {
  float total = 0;
  for (const Rect& other : others) total += OverlapArea(card, other);
  return total;
}

struct Candidate {
  Vec2 center;
  float victimOverlap;
  float propOverlap;
  float distance;

  auto Rank() const { return std::tuple(victimOverlap, propOverlap, distance); }
};

// The best place for a card of that size, or none when it does not fit in the stage at all.
std::optional<Candidate> BestPlace(Vec2 size, const Rect& stage, std::span<const Rect> victims,
                                   std::span<const Rect> props) {
  const Vec2 half = size / 2.0f;
  const Rect centres{stage.min + half, stage.max - half};
  if (centres.min.x > centres.max.x || centres.min.y > centres.max.y) return std::nullopt;
  const Vec2 preferred{std::clamp(stage.Center().x, centres.min.x, centres.max.x), centres.min.y};

  std::optional<Candidate> best;
  for (float y = centres.min.y; y <= centres.max.y + 1e-4f; y += kGridStep) {
    for (float x = centres.min.x; x <= centres.max.x + 1e-4f; x += kGridStep) {
      const Rect card = Rect::Around({x, y}, size + Vec2(2 * kClearance));
      const Candidate candidate{
          {x, y}, OverlapWith(card, victims), OverlapWith(card, props), glm::distance(Vec2(x, y), preferred)};
      if (!best || candidate.Rank() < best->Rank()) best = candidate;
    }
  }
  return best;
}

}  // namespace

CardPlace PlaceCard(Vec2 size, const Rect& stage, float largest, float smallest,
                    std::span<const Rect> victims, std::span<const Rect> props) {
  // The largest that is clear of everything; else the largest clear of the victims; else the one that hides
  // the least of them.
  std::optional<std::pair<Candidate, float>> clearOfVictims;
  std::optional<std::pair<Candidate, float>> leastOverVictims;
  std::optional<std::pair<Candidate, float>> chosen;
  // Down to the smallest itself, which the view may have made room for, whatever the steps.
  for (float scale = largest; scale > smallest - kScaleStep + 1e-4f; scale -= kScaleStep) {
    scale = std::max(scale, smallest);
    const std::optional<Candidate> place = BestPlace(size * scale, stage, victims, props);
    if (!place) continue;
    if (place->victimOverlap == 0 && place->propOverlap == 0) {
      chosen = {*place, scale};
      break;
    }
    if (place->victimOverlap == 0 && !clearOfVictims) clearOfVictims = {*place, scale};
    if (!leastOverVictims || place->victimOverlap < leastOverVictims->first.victimOverlap)
      leastOverVictims = {*place, scale};
  }
  if (!chosen) chosen = clearOfVictims ? clearOfVictims : leastOverVictims;

  CardPlace result;
  if (!chosen) return result;
  result.center = chosen->first.center;
  result.scale = chosen->second;
  result.overVictims = chosen->first.victimOverlap > 0;
  const Rect card = Rect::Around(result.center, size * result.scale);
  for (size_t i = 0; i < props.size(); ++i) {
    if (OverlapArea(card, props[i]) > 0) result.coveredProps.push_back(i);
  }
  return result;
}

}  // namespace morvane::game
