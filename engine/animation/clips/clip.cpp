/*
 * Works out the pose of a clip at a given time. `Clip::Apply` lays down the chain, then the
 * overlays, then the clip's own key lines, each on top of what the earlier ones left. A chain
 * joins its parts end to end and plays the stretch between `from` and `to`, after a delay, for a
 * number of passes that need not be whole.
 */
#include "engine/animation/clips/clip.h"

#include <algorithm>
#include <cmath>

namespace morvane {
namespace {

// Keeps an event that lies on the edge of a stretch from being lost to rounding.
constexpr float kEdgeTolerance = 1e-4f;

}  // namespace

float Chain::PartsDuration() const {
  float seconds = 0;
  for (const ClipPtr& part : parts) seconds += part->duration;
  return seconds;
}

float Chain::PassSeconds() const {
  return std::abs(to - from) / speed;
}

std::vector<ClipEvent> Chain::Events() const {
  const auto [earliest, latest] = std::minmax(from, to);
  std::vector<ClipEvent> events;
  for (int pass = 0; static_cast<float>(pass) < passes; ++pass) {
    const float passStart = delay + static_cast<float>(pass) * PassSeconds();
    float partStart = 0;
    for (const ClipPtr& part : parts) {
      for (const ClipEvent& event : part->events) {
        const float partsTime = partStart + event.time;
        if (partsTime < earliest - kEdgeTolerance || partsTime > latest + kEdgeTolerance) continue;
        // With a delay of 1 and a stretch played backwards from 2 to 0 at speed 1, an event at 0.5
        // falls at 1 + 1.5 = 2.5, and in the second pass at 4.5.
        const float time = passStart + std::abs(partsTime - from) / speed;
        if (time <= End() + kEdgeTolerance) events.push_back({std::min(time, End()), event.name});
      }
      partStart += part->duration;
    }
  }
  return events;
}

void Chain::Apply(float time, const Pose* before, Pose& pose) const {
  if (parts.empty()) return;
  if (before && time < delay) {
    pose = *before;
    return;
  }

  const float elapsed = std::max(time - delay, 0.0f);
  const float played = PassSeconds() > 0 ? std::min(elapsed / PassSeconds(), passes) : 0;
  // A pass that has just been finished shows its end, not the start of the next.
  const float pass = std::max(std::ceil(played) - 1, 0.0f);
  // After 2.5 passes `pass` is 2 and the stretch is half played; after exactly 2 it is 1 and the
  // chain shows `to`. Only the first pass starts out from `before`.
  ApplyParts(std::lerp(from, to, played - pass), pass == 0 ? before : nullptr, pose);

  // Without a delay, the clip that owns the chain does the blending.
  if (before && delay > 0) BlendIn(*before, elapsed, std::min(parts.front()->blend, End() - delay), pose);
}

void Chain::ApplyParts(float partsTime, const Pose* before, Pose& pose) const {
  size_t index = 0;
  // The last part takes all the time that is left, so `index` stays within the list.
  while (index + 1 < parts.size() && partsTime >= parts[index]->duration) {
    partsTime -= parts[index++]->duration;
  }

  const Clip& part = *parts[index];
  if (index == 0 || partsTime >= part.LeadIn()) {
    part.Apply(partsTime, index == 0 ? before : nullptr, pose);
    return;
  }
  const Clip& previous = *parts[index - 1];
  Pose handedOver = pose;
  // The previous part is held at its end and does not play on during the blend.
  previous.Apply(previous.duration, nullptr, handedOver);
  part.Apply(partsTime, &handedOver, pose);
  BlendIn(handedOver, partsTime, std::min(part.blend, part.duration), pose);
}

float Clip::LeadIn() const {
  if (chain.parts.empty()) return blend;
  // A slow chain stretches the first part's lead-in, 0.2 seconds to 0.4 at speed 0.5. A fast one
  // does not shorten it, since the blend after a delay runs in unscaled seconds.
  return std::max(blend, chain.delay + chain.parts.front()->LeadIn() / std::min(chain.speed, 1.0f));
}

void Clip::Apply(float time, const Pose* before, Pose& pose) const {
  // Past its end a clip holds its last pose, as an entry's age may run on beyond the duration.
  time = std::min(time, duration);
  chain.Apply(time, before, pose);
  for (const ClipPtr& overlay : overlays) {
    overlay->Apply(overlay->duration > 0 ? std::fmod(time, overlay->duration) : 0, nullptr, pose);
  }
  for (const KeyLine& line : lines) line.Apply(time, pose);
}

void Clip::ForEachLine(const std::function<void(const KeyLine&)>& visit) const {
  for (const ClipPtr& part : chain.parts) part->ForEachLine(visit);
  for (const ClipPtr& overlay : overlays) overlay->ForEachLine(visit);
  std::ranges::for_each(lines, visit);
}

}  // namespace morvane
