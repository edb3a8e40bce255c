/*
 * Fixes which part of a window is played in: portrait shapes from 3:7 to 3:4 are filled, and
 * others are cut down to the nearer limit.
 */
#include "engine/sdl/play_area.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(PlayArea, FillsPortraitWindowsAndIsCentredInOthers) {
  EXPECT_EQ(PlayArea({450, 1050}).Size(), glm::ivec2(450, 1050));
  EXPECT_EQ(PlayArea({750, 1000}).Size(), glm::ivec2(750, 1000));
  // Too narrow: a width of 300 allows a height of 300 * 7 / 3 = 700.
  EXPECT_EQ(PlayArea({300, 1000}).Size(), glm::ivec2(300, 700));

  const PlayArea wide({1600, 800});
  EXPECT_EQ(wide.Size(), glm::ivec2(600, 800));
  // Counted in the area's own pixels, without the side margins. The input's y goes up and the
  // result's goes down: 800 * (1 - 0.25) = 600.
  EXPECT_EQ(wide.ToScreen({0.5f, 0.25f}), Vec2(300, 600));
}

}  // namespace
}  // namespace morvane
