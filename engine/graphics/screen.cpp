/*
 * Keeps the play area and the frame pacing in one state per run, which the static methods read and
 * write. Changes to the size or safe area raise `Changed`; the pacing setters raise nothing.
 */
#include "engine/graphics/screen.h"

#include "engine/core/per_run.h"

namespace morvane {
namespace {

// A phone's screen is about this many density-independent pixels high.
constexpr float kPhoneHeight = 800;

struct ScreenState {
  glm::ivec2 size = Screen::kDefaultSize;
  // While empty, the safe area follows the full bounds.
  std::optional<Rect> safeArea;
  int targetFrameRate = 0;
  bool verticalSync = true;
};

PerRun<ScreenState> state;

}  // namespace

int Screen::Width() {
  return state->size.x;
}

int Screen::Height() {
  return state->size.y;
}

Vec2 Screen::Size() {
  return state->size;
}

Rect Screen::Bounds() {
  return {{0, 0}, Size()};
}

Rect Screen::SafeArea() {
  return state->safeArea.value_or(Bounds());
}

float Screen::Density() {
  // The default height of 960 gives 1.2.
  return Size().y / kPhoneHeight;
}

void Screen::Resize(glm::ivec2 size) {
  size = glm::max(size, 1);
  if (size == state->size) return;
  state->size = size;
  // Dropped before the event, so that listeners never see the old area with the new size.
  state->safeArea.reset();
  Changed.Raise();
}

void Screen::SetSafeArea(Rect area) {
  state->safeArea = area;
  Changed.Raise();
}

int Screen::TargetFrameRate() {
  return state->targetFrameRate;
}

void Screen::SetTargetFrameRate(int framesPerSecond) {
  state->targetFrameRate = framesPerSecond;
}

bool Screen::VerticalSync() {
  return state->verticalSync;
}

void Screen::SetVerticalSync(bool on) {
  state->verticalSync = on;
}

}  // namespace morvane
