#pragma once

#include "engine/scene/scene_object.h"

namespace morvane::game {

// A prop that stands on or hangs from what the backdrop paints: a phone on a painted cabinet, a radio on a
// painted chimney. The end page sinks all that it draws into the dusk with the room, and what rests on it.
class OfTheRoom final : public Component {
 public:
  void Describe(Fields&) override {}
};

}  // namespace morvane::game
