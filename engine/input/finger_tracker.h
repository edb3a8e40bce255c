#pragma once

#include <span>
#include <vector>

#include "engine/input/finger.h"

namespace morvane {

// Turns presses, moves and lifts into each frame's fingers.
class FingerTracker {
 public:
  // Forgets the fingers that lifted in the last frame. `now` is real time in seconds.
  void BeginFrame(double now);

  // Whether the finger has gone down or up in this frame, so that its further events must wait for the next.
  bool IsBusy(FingerId id) const;

  // A finger that is already down cannot be pressed, and one that is not cannot be moved or lifted.
  void Press(FingerId id, Vec2 position);
  void Move(FingerId id, Vec2 position);
  void Lift(FingerId id);
  void CancelAll();

  std::span<Finger> Fingers() { return fingers; }

 private:
  // How far the mouse went in one frame.
  struct Movement {
    double time = 0;
    Vec2 delta{};
  };

  Finger* Find(FingerId id);
  Vec2 StrongestMouseMovement(Vec2 latest) const;

  std::vector<Finger> fingers;
  std::vector<Movement> mouseMovements;
  double frameTime = 0;
};

}  // namespace morvane
