#pragma once

#include <vector>

namespace morvane::synth {

// A value that changes over the course of a sound, from progress 0 to progress 1.
class Envelope {
 public:
  // A value that the envelope passes through.
  struct Point {
    double progress = 0;
    double value = 0;
  };

  Envelope(double constant = 0) : points{{0, constant}} {}
  // There is at least one point, and they are in order.
  explicit Envelope(std::vector<Point> points) : points(std::move(points)) {}

  // Moves from point to point in equal steps.
  double At(double progress) const;
  // Moves in equal ratios, as the ear hears frequencies.
  double FrequencyAt(double progress) const;

  bool IsZero() const { return points.size() == 1 && points[0].value == 0; }

 private:
  template <typename Blend>
  double Interpolate(double progress, Blend blend) const;

  std::vector<Point> points;
};

}  // namespace morvane::synth
