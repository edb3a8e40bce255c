#include "game/level_play/win/card_place.h"

#include <gmock/gmock.h>

namespace morvane::game {
namespace {

using testing::IsEmpty;

// A stage 4 wide and 6 high, from (-2, 0), and a card 2 by 2 at most and 1 by 1 at least.
constexpr Rect kStage{{-2, 0}, {2, 6}};
constexpr Vec2 kCard{2, 2};

CardPlace Place(std::vector<Rect> victims, std::vector<Rect> props = {}) {
  return PlaceCard(kCard, kStage, 1, 0.5f, victims, props);
}

TEST(PlaceCard, GoesAsLargeAsItCanNearTheMiddleOfTheBottomClearOfTheVictim) {
  const CardPlace free = Place({});
  EXPECT_FLOAT_EQ(free.scale, 1);
  EXPECT_NEAR(free.center.x, 0, 0.06f);
  EXPECT_NEAR(free.center.y, 1, 0.06f);

  // A victim across the bottom sends it above.
  const CardPlace above = Place({{{-2, 0}, {2, 3}}});
  EXPECT_FLOAT_EQ(above.scale, 1);
  EXPECT_GE(above.center.y - 1, 3);

  // A victim in the middle, from top to bottom, leaves only narrow sides.
  const CardPlace beside = Place({{{-0.6f, 0}, {0.6f, 6}}});
  EXPECT_LT(beside.scale, 1);
  EXPECT_GE(beside.scale, 0.5f);
  EXPECT_GE(std::abs(beside.center.x) - beside.scale, 0.6f);
  EXPECT_THAT(beside.coveredProps, IsEmpty());
  EXPECT_FALSE(free.overVictims || above.overVictims || beside.overVictims);
}

TEST(PlaceCard, LiesOverPropsRatherThanTheVictimAndSaysWhich) {
  const std::vector<Rect> props{{{-2, 0}, {0, 6}}, {{0, 0}, {2, 6}}, {{3, 3}, {4, 4}}};
  const CardPlace place = Place({{{-2, 3}, {2, 6}}}, props);
  EXPECT_FLOAT_EQ(place.scale, 1);
  EXPECT_LE(place.center.y + 1, 3);
  EXPECT_FALSE(place.coveredProps.empty());
  EXPECT_THAT(place.coveredProps.back(), testing::Lt(2u)) << "the prop off the stage is not under it";

  // Nowhere clear of the victim: as little of it as can be.
  const CardPlace over = Place({{{-2, 0}, {2, 5.6f}}});
  EXPECT_FLOAT_EQ(over.scale, 0.5f);
  EXPECT_GT(over.center.y, 5);
  EXPECT_TRUE(over.overVictims) << "so that the page can make room for it";
  EXPECT_FALSE(place.overVictims);

  // The page makes room for the smallest card, which is the one to try last whatever the steps down to it.
  const std::vector<Rect> high{{{-2, 1.06f}, {2, 6}}};
  const CardPlace smallest = PlaceCard(kCard, kStage, 1, 0.48f, high, {});
  EXPECT_FLOAT_EQ(smallest.scale, 0.48f);
  EXPECT_FALSE(smallest.overVictims);
}

}  // namespace
}  // namespace morvane::game
