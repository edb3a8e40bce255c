#pragma once

namespace morvane {

// Says how long to sleep so that frames start at a steady rate.
class FramePacer {
 public:
  // For the end of a frame, at `now` seconds. A late frame is made up for by the next, but a stall is not.
  double SecondsToWait(double now, double framesPerSecond) {
    const double length = 1 / framesPerSecond;
    due = now > due + 2 * length ? now : due + length;
    return due > now ? due - now : 0;
  }

 private:
  double due = 0;
};

}  // namespace morvane
