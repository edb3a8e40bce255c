#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace morvane::game {

// Where the end page's promotion card goes.
struct CardPlace {
  Vec2 center{0};
  float scale = 0;
  // The props that it lies over, which then go into the dusk.
  std::vector<size_t> coveredProps;
  // It lies over a victim, there being no room clear of them all.
  bool overVictims = false;
};

// Finds the largest scale, from `largest` down to `smallest`, at which a card of `size` fits in `stage` clear
// of the victims and of the props, and there the place nearest the middle of the stage's bottom. Where none
// is clear of the props, the card lies over as few of them as it can, though never over a victim if that can
// be helped. All is in world units.
CardPlace PlaceCard(Vec2 size, const Rect& stage, float largest, float smallest,
                    std::span<const Rect> victims, std::span<const Rect> props);

}  // namespace morvane::game
