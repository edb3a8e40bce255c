#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace morvane {
class CanvasGroup;
class UiImage;
}  // namespace morvane

namespace morvane::game {

// The part of the map's screen where its level buttons show: below its top bar and above the banner. A button
// that the scroll takes out of it fades as it goes, so that none is seen under the bar or the banner.
class ButtonRoom final : public Component {
 public:
  void Describe(Fields& fields) override;

  // How far a button may reach out of the room before it has gone: a share of its own height, and at most
  // this many canvas units, which the room keeps between itself and the bar or the banner.
  static constexpr float kFadeShare = 0.3f;
  static constexpr float kLongestFade = 30;

  // The alpha of a button of that extent in that room, all in screen pixels.
  static float Alpha(const Rect& button, const Rect& room, float longestFade);

 private:
  struct Point {
    Ref<CanvasGroup> group;
    std::vector<Ref<UiImage>> pictures;
  };
  // The points of one stretch of the map, which lie within its rectangle.
  struct Stretch {
    Ref<SceneObject> object;
    std::vector<Point> points;
  };

  void LateUpdate() override;
  void FindPoints();
  Rect RoomOnScreen() const;
  void Fade(const Point& point, const Rect& room, float longestFade) const;

  std::vector<Stretch> stretches;
  bool found = false;
};

}  // namespace morvane::game
