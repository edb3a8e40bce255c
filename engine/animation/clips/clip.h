#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/clips/key_line.h"

namespace morvane {

struct Clip;
using ClipPtr = std::shared_ptr<const Clip>;

// A named moment of a clip.
struct ClipEvent {
  float time = 0;
  std::string name;
};

// Clips played one after another, and how a clip that builds on them runs through them.
struct Chain {
  std::vector<ClipPtr> parts;
  float delay = 0;
  float speed = 1;
  // The stretch that is played, in the parts' own seconds. It runs backwards when `to` is the smaller.
  float from = 0;
  float to = 0;
  // How often the stretch is played. Only a chain that fills a given duration ends on a fraction.
  float passes = 1;

  float PartsDuration() const;
  float PassSeconds() const;
  float End() const { return delay + passes * PassSeconds(); }

  // The parts' events, at the times at which the chain reaches them.
  std::vector<ClipEvent> Events() const;

  void Apply(float time, const Pose* before, Pose& pose) const;

 private:
  void ApplyParts(float partsTime, const Pose* before, Pose& pose) const;
};

// A motion: other clips to build on, clips looped over those, and keys over all. It is a function of time and
// keeps no state, so any number of skeletons can share it and nothing needs computing until a pose is wanted.
struct Clip {
  static constexpr float kDefaultBlend = 0.12f;

  float duration = 0;
  float blend = kDefaultBlend;
  bool release = false;
  Chain chain;
  std::vector<ClipPtr> overlays;
  std::vector<KeyLine> lines;
  // In order of time, those of the chain and the overlays included.
  std::vector<ClipEvent> events;

  // For how long the clip shows anything of what played before it.
  float LeadIn() const;

  // Lays the clip over `pose`. `before`, if given, is what would be showing had the clip not started.
  void Apply(float time, const Pose* before, Pose& pose) const;

  // Visits its own lines and those of the clips that it is made from.
  void ForEachLine(const std::function<void(const KeyLine&)>& visit) const;
};

}  // namespace morvane
