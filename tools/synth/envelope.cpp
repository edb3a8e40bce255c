/*
 * Finds the two points around a progress and blends their values by the share of the way between
 * them. Halfway from 300 to 1200, `At` gives 750 and `FrequencyAt` gives 600.
 */
#include "tools/synth/envelope.h"

#include <cmath>

namespace morvane::synth {

template <typename Blend>
double Envelope::Interpolate(double progress, Blend blend) const {
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Point& from = points[i - 1];
    const Point& to = points[i];
    if (progress >= to.progress) continue;
    return blend(from.value, to.value, (progress - from.progress) / (to.progress - from.progress));
  }
  // A single point, or progress at or past the last one, ends here.
  return points.back().value;
}

double Envelope::At(double progress) const {
  return Interpolate(progress,
                     [](double from, double to, double share) { return std::lerp(from, to, share); });
}

double Envelope::FrequencyAt(double progress) const {
  return Interpolate(progress,
                     [](double from, double to, double share) { return from * std::pow(to / from, share); });
}

}  // namespace morvane::synth
