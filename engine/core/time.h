#pragma once

#include <cstdint>

#include "engine/core/date_time.h"

namespace morvane {

// The time of the current frame, in seconds.
class Time {
 public:
  static constexpr float kPhysicsStep = 0.02f;

  // After a stall the game goes on where it was: a frame never counts for more than this.
  static constexpr float kLongestFrame = 1.0f / 3;

  // Game time, which the scale slows or stops. During a physics step `Delta` is that step's length.
  static double Now();
  static float Delta();
  static float Scale();
  static void SetScale(float scale);

  static float UnscaledDelta();
  // The unscaled deltas of all frames so far, this one's included.
  static double UnscaledNow();

  // Since launch, by the clock: unlike the others it moves on within a frame.
  static double Real();

  static uint64_t FrameCount();

 private:
  friend class Application;

  static void Begin();
  static void BeginFrame();

  // Enters the next physics step that is due. When none is left, returns to the frame and says so.
  static bool NextPhysicsStep();
};

// The device's date and time, which its user may set forward and back.
class Calendar {
 public:
  static DateTime UtcNow();
  static DateTime LocalNow() { return ToLocal(UtcNow()); }

  // Each takes a time of unspecified kind to be of the other kind.
  static DateTime ToLocal(DateTime time);
  static DateTime ToUtc(DateTime time);
};

}  // namespace morvane
