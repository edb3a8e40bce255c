#pragma once

#include "engine/graphics/trail_renderer.h"

namespace morvane::game {

// Routines that a component starts on itself.
struct AdditionalComponentUtilities {
  // Waits for half of `time`. Fading in then starts the trail afresh, half transparent; fading out takes it
  // from there to nothing in the other half.
  static Routine FadeTrailRenderer(Ref<TrailRenderer> trail, bool isFadeIn, float time);
};

}  // namespace morvane::game
