#include "game/level_play/win/framing.h"

#include <gmock/gmock.h>

namespace morvane::game {
namespace {

// A screen half as wide as it is high, looking at the middle of a room 20 by 30, and a page that leaves its
// middle three fifths free.
constexpr float kAspect = 0.5f;
constexpr Rect kStage{{0, 0.2f}, {1, 0.8f}};
constexpr Rect kRoom{{-10, -15}, {10, 15}};
const View kNow{.center = {0, 0}, .orthographicSize = 5};

// Where the stage lies in the world under a view.
Rect StageUnder(const View& view) {
  const Vec2 half{view.orthographicSize * kAspect, view.orthographicSize};
  const Vec2 corner = view.center - half;
  return {corner + kStage.min * 2.0f * half, corner + kStage.max * 2.0f * half};
}

Rect Seen(const View& view) {
  const Vec2 half{view.orthographicSize * kAspect, view.orthographicSize};
  return {view.center - half, view.center + half};
}

bool Holds(const Rect& outer, const Rect& inner) {
  constexpr float kNear = 1e-4f;
  return inner.min.x >= outer.min.x - kNear && inner.min.y >= outer.min.y - kNear &&
         inner.max.x <= outer.max.x + kNear && inner.max.y <= outer.max.y + kNear;
}

TEST(FrameFor, MovesAsLittleAsItCanToShowTheSubjectWholeOnTheStage) {
  struct Case {
    const char* what;
    Rect subject;
    bool zooms;
  };
  const Case cases[] = {
      {"already on the stage", {{-1, -2}, {1, 2}}, false},
      {"cut at the right", {{1, -2}, {3.5f, 2}}, false},
      {"under the title", {{-1, 0}, {1, 4.5f}}, false},
      {"taller than the stage", {{-1, -5}, {1, 5}}, true},
      {"wider than the screen", {{-4, -1}, {4, 1}}, true},
  };
  for (const Case& c : cases) {
    const View framed = FrameFor(c.subject, kNow, kAspect, kStage, kRoom);
    EXPECT_TRUE(Holds(StageUnder(framed), c.subject)) << c.what;
    if (c.zooms) {
      EXPECT_GT(framed.orthographicSize, kNow.orthographicSize) << c.what;
      // Only as far as it must: a little less would cut the subject.
      View closer = framed;
      closer.orthographicSize *= 0.95f;
      EXPECT_FALSE(Holds(StageUnder(closer), c.subject)) << c.what;
    } else {
      EXPECT_FLOAT_EQ(framed.orthographicSize, kNow.orthographicSize) << c.what;
    }
  }

  // Already shown, it does not move at all.
  const View still = FrameFor({{-1, -2}, {1, 2}}, kNow, kAspect, kStage, kRoom);
  EXPECT_EQ(still.center, kNow.center);
}

TEST(FrameFor, NeverShowsPastTheRoom) {
  // A room that is just the screen: what lies beyond it stays cut rather than showing the room's edge.
  const Rect snug{{-2.5f, -5}, {2.5f, 5}};
  for (const Rect subject : {Rect{{1, -2}, {3.5f, 2}}, Rect{{-1, -5}, {1, 6}}, Rect{{-4, -1}, {4, 1}}}) {
    const View framed = FrameFor(subject, kNow, kAspect, kStage, snug);
    EXPECT_TRUE(Holds(snug, Seen(framed)))
        << framed.center.x << "," << framed.center.y << " size " << framed.orthographicSize;
  }

  // Room to pan but not to zoom: the subject's middle comes to the stage's.
  const Rect tall{{-2.5f, -20}, {2.5f, 20}};
  const View framed = FrameFor({{-1, 4}, {1, 14}}, kNow, kAspect, kStage, tall);
  EXPECT_FLOAT_EQ(framed.orthographicSize, kNow.orthographicSize);
  EXPECT_NEAR(StageUnder(framed).Center().y, 9, 1e-3f);
}

}  // namespace
}  // namespace morvane::game
