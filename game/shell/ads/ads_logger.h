#pragma once

#include "engine/scene/scene_object.h"

namespace morvane::game {

// Writes the banner's records and failures to the log, for as long as it exists.
class AdsLogger final : public Component {
 private:
  void OnEnable() override;
};

}  // namespace morvane::game
