/*
 * Plays one visit to the gift box panel in the running game, and checks separately the table that
 * turns a throw of the dice into a reward index. The first box opens free, the next one only after
 * its own video, and a press on the dim area closes the panel. Gains are read as differences in
 * the saved hint count, so each step builds on the one before it.
 */
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "engine/ui/ui_probe.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "game/shell/rewards/single_gift_box.h"
#include "game/shell/rewards/ui_gift_box_panel.h"
#include "sdk/ads/kestrane.h"
#include "tests/game/support/game_test.h"

namespace morvane::game {
namespace {

constexpr std::string_view kGifts = "GiftBoxes/Panel/Panel/Body/Gifts/";

Ref<SingleGiftBox> Box(std::string_view name) {
  return Scenes::FindObject(std::string(kGifts) + std::string(name))->Get<SingleGiftBox>();
}

TEST(GiftBoxDiceTest, TheBestRewardsAreTheRarest) {
  struct Case {
    int pick;
    int dice;
    int index;
  };
  // The cases sit on the edges of the ranges. On the first pick 0 to 44 gives index 0, 45 to 89
  // index 1 and 90 to 99 index 2; the second pick splits at 50, and on the third even 99 gives 0.
  for (const Case& c : {Case{0, 0, 0}, Case{0, 44, 0}, Case{0, 45, 1}, Case{0, 89, 1}, Case{0, 90, 2},
                        Case{0, 99, 2}, Case{1, 49, 0}, Case{1, 50, 1}, Case{2, 99, 0}}) {
    EXPECT_EQ(UIGiftBoxPanel::RewardIndexFor(c.pick, c.dice), c.index) << c.pick << " " << c.dice;
  }
}

class GiftBoxTest : public GameTest {
 protected:
  GiftBoxTest() { ResumeAt(2); }
};

TEST_F(GiftBoxTest, OneBoxIsFreeAndOnlyTheBoxThatAskedForAVideoOpensWithIt) {
  LaunchToLevel();
  const int hints = PlayerPrefsManager::PlayerHintCount();
  UIGiftBoxPanel::Instance()->ActivatePanel();
  app.RunFor(1);
  EXPECT_THAT(ShownTexts(), testing::Contains(testing::Truly([](const Ref<UiText>& text) {
                return text->Self().Path().ends_with("Best/Count") && text->GetText() == "5";
              })));
  player.Press(std::string(kGifts) + "Left/Open");
  app.RunFor(0.5);
  const int first = PlayerPrefsManager::PlayerHintCount() - hints;
  EXPECT_THAT(first, testing::AnyOf(1, 2, 5));
  EXPECT_TRUE(Box("Left")->IsCollected());
  EXPECT_FALSE(FindPressable(std::string(kGifts) + "Middle/Open")) << "the other boxes now cost a video";

  // Another purpose's video opens nothing, and a gift video opens only the box that asked for it.
  AdsManager::onRewardedWatched.Raise(RewardedAdType::GiftBox);
  EXPECT_FALSE(Box("Middle")->IsCollected());
  ASSERT_TRUE(player.WaitUntil([] { return sdk::Kestrane::RewardedVideo().IsLoaded(); }, 60));
  player.Press(std::string(kGifts) + "Middle/Watch");
  app.RunFor(0.5);
  // Middle is waiting for its own video by now, so a reward raised for hints must not be taken for
  // it.
  AdsManager::onRewardedWatched.Raise(RewardedAdType::Hint);
  EXPECT_FALSE(Box("Middle")->IsCollected());
  ASSERT_TRUE(player.WaitUntil([] { return Box("Middle")->IsCollected(); }, 60));
  EXPECT_FALSE(Box("Right")->IsCollected());
  const int second = PlayerPrefsManager::PlayerHintCount() - hints - first;
  // The first reward is out of the draw, so after a 2 only 1 or 5 can follow.
  EXPECT_THAT(second, testing::AllOf(testing::AnyOf(1, 2, 5), testing::Ne(first)))
      << "each reward comes once";

  player.Press("GiftBoxes/Panel/Dim");
  app.RunFor(0.5);
  EXPECT_FALSE(Scenes::FindObject("GiftBoxes/Panel"));
}

}  // namespace
}  // namespace morvane::game
