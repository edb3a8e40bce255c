/*
 * Keeps the run's clocks in seconds. Each frame measures the real time since the last one, caps
 * it, and derives the unscaled time, the scaled delta and the game time from it. Physics then
 * follows game time in steps of fixed length. The calendar stands apart from these and converts
 * between UTC and local time by the clock's offset.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/backend.h"
#include "engine/core/clock.h"

namespace morvane {
namespace {

struct Times {
  double launchedAt = 0;
  double frameBeganAt = 0;
  double now = 0;
  double unscaledNow = 0;
  double physicsNow = 0;
  float delta = 0;
  float unscaledDelta = 0;
  float scale = 1;
  uint64_t frameCount = 0;
  bool inPhysicsStep = false;
};

PerRun<Times> times;

const IClock& Clock() {
  return Backend<IClock>::Get();
}

}  // namespace

double Time::Now() {
  return times->now;
}

float Time::Delta() {
  return times->inPhysicsStep ? kPhysicsStep : times->delta;
}

float Time::Scale() {
  return times->scale;
}

void Time::SetScale(float scale) {
  // A negative scale counts as 0, so game time does not run backward.
  times->scale = std::max(scale, 0.0f);
}

float Time::UnscaledDelta() {
  return times->unscaledDelta;
}

double Time::UnscaledNow() {
  return times->unscaledNow;
}

double Time::Real() {
  return Clock().SteadySeconds() - times->launchedAt;
}

uint64_t Time::FrameCount() {
  return times->frameCount;
}

void Time::Begin() {
  times->launchedAt = Clock().SteadySeconds();
}

void Time::BeginFrame() {
  const double real = Real();
  const double passed = std::min<double>(real - times->frameBeganAt, kLongestFrame);
  // The reading is kept uncapped, so what a stall took beyond the cap is dropped, not made up in
  // later frames.
  times->frameBeganAt = real;
  times->unscaledDelta = static_cast<float>(passed);
  times->unscaledNow += times->unscaledDelta;
  times->delta = times->unscaledDelta * times->scale;
  times->now += passed * times->scale;
  ++times->frameCount;
}

bool Time::NextPhysicsStep() {
  // With game time at 0.05 and no step taken yet, two steps reach 0.04; a third would reach 0.06,
  // so it waits for a later frame.
  times->inPhysicsStep = times->physicsNow + kPhysicsStep <= times->now;
  if (times->inPhysicsStep) times->physicsNow += kPhysicsStep;
  return times->inPhysicsStep;
}

DateTime Calendar::UtcNow() {
  return Clock().UtcNow();
}

DateTime Calendar::ToLocal(DateTime time) {
  if (time.kind == DateTimeKind::Local) return time;
  return {(time + Clock().UtcOffset(time)).ticks, DateTimeKind::Local};
}

DateTime Calendar::ToUtc(DateTime time) {
  if (time.kind == DateTimeKind::Utc) return time;
  // The offset depends on the answer, so it is asked for at a first guess, which is at most an hour off.
  const DateTime guess = time - Clock().UtcOffset(time);
  return {(time - Clock().UtcOffset(guess)).ticks, DateTimeKind::Utc};
}

}  // namespace morvane
