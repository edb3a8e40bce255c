#include "game/level_play/win/framing.h"

#include <algorithm>

namespace morvane::game {
namespace {

// Room left between the subject and the screen's sides.
constexpr float kSideMargin = 0.12f;
// Room left between the subject and the page's bands, whose drawn edges reach a little past their boxes.
constexpr float kBandMargin = 0.08f;

// The nearest value to `value` in [low, high], or their middle when the range is empty.
float Within(float value, float low, float high) {
  return low <= high ? std::clamp(value, low, high) : (low + high) / 2;
}

}  // namespace

View FrameFor(const Rect& subject, const View& now, float aspect, const Rect& stage, const Rect& room) {
  View framed = now;
  // Half the view's height, for the subject to fit the stage in both directions.
  const float wide = (subject.Width() + 2 * kSideMargin) / (2 * aspect * stage.Width());
  const float tall = (subject.Height() + 2 * kBandMargin) / (2 * stage.Height());
  const float largest = std::min(room.Width() / (2 * aspect), room.Height() / 2);
  framed.orthographicSize = std::clamp(std::max({now.orthographicSize, wide, tall}), now.orthographicSize,
                                       std::max(now.orthographicSize, largest));

  const float half = framed.orthographicSize;
  const float halfWidth = half * aspect;
  // Where the stage's edges lie, from the view's centre.
  const Vec2 low{(stage.min.x - 0.5f) * 2 * halfWidth + kSideMargin,
                 (stage.min.y - 0.5f) * 2 * half + kBandMargin};
  const Vec2 high{(stage.max.x - 0.5f) * 2 * halfWidth - kSideMargin,
                  (stage.max.y - 0.5f) * 2 * half - kBandMargin};
  framed.center.x = Within(now.center.x, subject.max.x - high.x, subject.min.x - low.x);
  framed.center.y = Within(now.center.y, subject.max.y - high.y, subject.min.y - low.y);

  // The backdrop has the last word: no edge of it comes into view.
  framed.center.x = Within(framed.center.x, room.min.x + halfWidth, room.max.x - halfWidth);
  framed.center.y = Within(framed.center.y, room.min.y + half, room.max.y - half);
  return framed;
}

}  // namespace morvane::game
