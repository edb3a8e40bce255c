/*
 * Runs a scrolling level for 30 seconds and checks that two opposite corners stay covered by some
 * copy of the sprite, then that the scrolling halts with the level.
 */
#include <algorithm>

#include "tests/game/support/level_test.h"

namespace morvane::game {
namespace {

using ParallaxTest = LevelTest;

TEST_F(ParallaxTest, TheStripCoversTheWidestScreenForEverAndStopsWithTheLevel) {
  StartShippedLevel("levels/level_32");
  const std::vector<Ref<Sprite>> copies = At("Slope").GetAllInChildren<Sprite>();
  const float start = At("Slope").Position().x;
  for (int look = 0; look < 100; ++look) {
    app.RunFor(0.3);
    for (const Vec2 corner : {Vec2(-3.75f, -4.9f), Vec2(3.75f, 4.9f)}) {
      ASSERT_TRUE(std::ranges::any_of(
          copies, [corner](const auto& copy) { return copy->Bounds().Contains(corner); }));
    }
  }
  const float end = At("Slope").Position().x;
  // A hundred looks of 0.3 s make 30 s, which at 4 units a second is 120 to the left.
  EXPECT_NEAR(start - end, 4 * 30, 8);

  Level().isLevelActive = false;
  app.RunFor(1);
  EXPECT_EQ(At("Slope").Position().x, end);
}

}  // namespace

}  // namespace morvane::game
