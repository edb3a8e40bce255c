#pragma once

#include "game/level_play/state/scene_singleton.h"

namespace morvane::game {

// The object that lasts the whole run, with the switches of this build.
class MorvaneRoot final : public SceneSingleton<MorvaneRoot> {
 public:
  void Describe(Fields& fields) override;

  // Off, hints and gifts are free and no interstitial is shown.
  bool isAdsActive = true;

  // Plays the test list in its own order.
  bool isTestBuild = false;

  // Plays the first level again and again.
  bool isDebuggingSingleLevel = false;

 private:
  void Awake() override;
};

}  // namespace morvane::game
