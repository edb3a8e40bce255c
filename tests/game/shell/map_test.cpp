/*
 * Plays the game through its map page: arriving there by a win or by the home button, opening
 * coffins, choosing levels, scrolling, and going back into a level. Each test first lays down
 * saved progress and settings to be applied at launch, then launches, then acts through the
 * player's hand and reads what is on the screen. Saved progress counts finished levels while
 * buttons and titles count from one, so a current level of 10 goes with "LEVEL 11". Scene objects
 * are looked up afresh after each launch, because the tests that loop launch the game again on
 * every round.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/culling.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_probe.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "game/shell/boot/game_data_manager.h"
#include "game/shell/map/level_point.h"
#include "game/shell/map/map_manager.h"
#include "game/shell/map/play_popup.h"
#include "game/shell/map/saga_map_ui.h"
#include "game/shell/settings/settings_panel.h"
#include "tests/game/support/game_test.h"
#include "tools/player/popups.h"

namespace morvane::game {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

// The game with the map as the page after a win.
class MapTest : public GameTest {
 protected:
  // With the next button and the claim page both off and the map on, a win leads to the map.
  MapTest() {
    AtLaunch([] {
      NimbrelRemoteEntries& entries = GameDataManager::Entries();
      entries.showNextButton = entries.showClaimPage = false;
      entries.showMap = true;
    });
  }

  // Saved progress as the map finds it: the level to play next is `current` + 1.
  void AtProgress(int current, int latest, int lastOpenedCoffin, bool showIndicator) {
    // This only registers what the next launch will apply, so it has to come before GoHome or
    // LaunchToLevel. In a loop the values registered last are the ones that count.
    ResumeAt(current);
    AtLaunch([=] {
      PlayerPrefsManager::SetCurrentLevel(current);
      PlayerPrefsManager::SetLatestLevel(latest);
      PlayerPrefsManager::SetLastOpenedCoffinLevel(lastOpenedCoffin);
      PlayerPrefsManager::SetShowIndicator(showIndicator);
    });
  }

  // From a launch into the level, by the home button of its top bar.
  void GoHome() {
    LaunchToLevel();
    BackToMap();
  }

  void BackToMap() {
    // The half second after the map is found lets its opening settle before a test reads positions
    // or presses anything.
    player.Press("TopBar/Home");
    ASSERT_TRUE(player.WaitUntil([] { return IsMapShown(); }, 10));
    app.RunFor(0.5);
  }

  // On the map, with the thousandth level won: the next one brings a new character.
  void OpenPopupForANewCharacter() {
    AtProgress(999, 1000, 1000, false);
    GoHome();
    // The level is raised only once the map is up, and the indicator is off, so no pop-up has
    // opened by itself. The one opened by hand on the next line is the first to see level 1000 as
    // finished.
    PlayerPrefsManager::SetCurrentLevel(1000);
    PlayPopup::Instance()->OpenPopup();
    app.RunFor(0.5);
  }

  // The scene can be loaded before its manager exists, and tests use the manager straight away, so
  // both are asked for.
  static bool IsMapShown() { return Scenes::IsLoaded("MapScene") && MapManager::Instance(); }
  static bool IsPlayOffered() { return static_cast<bool>(FindPressable("Window/Panel/Body/Play")); }

  static LevelPoint& Point(int levelNumber) {
    for (const Ref<LevelPoint>& point : Scenes::FindAll<LevelPoint>(Search::All)) {
      if (point->levelNumber == levelNumber) return *point;
    }
    // A wrong number ends the test with the level named, where a null result would fail later and
    // say less.
    throw std::runtime_error(fmt::format("No button for level {}", levelNumber));
  }

  static std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const Ref<UiText>& text : ShownTexts()) texts.push_back(text->GetText());
    return texts;
  }

  static ScrollView& Scroll() { return *Scenes::FindObject("Map/Scroll")->Get<ScrollView>(); }

  // The levels whose buttons the map's canvas looks at in a frame, to draw them or to find what a touch hits.
  static std::set<int> LookedAt() {
    std::set<int> levels;
    // The visitor is handed single elements, such as a picture inside a button, so each is traced
    // up to the level point that holds it. The set makes several elements of one button count
    // once, and elements outside any button are passed over.
    Scenes::FindObject("Map")->Get<Canvas>()->Visit([&levels](UiElement& element, const UiState&) {
      if (const auto point = element.Self().GetInParents<LevelPoint>()) levels.insert(point->levelNumber);
    });
    return levels;
  }

  // The levels of which something can be seen in the scroll's view.
  static std::set<int> InView() {
    const Rect view = Scroll().ScreenArea();
    std::set<int> levels;
    for (const Ref<LevelPoint>& point : Scenes::FindAll<LevelPoint>()) {
      for (const Ref<UiElement>& element : point->Self().GetAllInChildren<UiElement>()) {
        // One live element that overlaps the view is enough, so a button of which only an edge
        // shows counts as seen.
        if (element->Live() && element->ScreenArea().Overlaps(view)) levels.insert(point->levelNumber);
      }
    }
    return levels;
  }
};

TEST_F(MapTest, AWinOfTheTenthLevelOpensItsCoffinAndThePlayerGoesOnByTouch) {
  AtProgress(9, 9, 0, false);
  LaunchToLevel();
  player.WinLevel();
  // The end page tells the coffin's message first, with the picture that the map gives it after.
  const auto endPagePicture = [] {
    return Scenes::FindObject("Hud/CoffinMessage/Panel/ImageAndText/Picture");
  };
  ASSERT_TRUE(app.RunUntil([&] { return endPagePicture() && endPagePicture()->ActiveInHierarchy(); }, 30));
  // The picture is kept here because the end page is gone by the time the map shows its own. The
  // two are compared by name further down.
  const Image toldOnTheEndPage = endPagePicture()->Get<UiImage>()->image;
  ASSERT_TRUE(player.WaitUntil([] { return IsMapShown(); }, 30));
  EXPECT_EQ(PlayerPrefsManager::CurrentLevel(), 10);

  // The coffin opens by itself; its message is the player's to close.
  ASSERT_TRUE(app.RunUntil([] { return static_cast<bool>(FindPressable("Holder/Great")); }, 10));
  EXPECT_EQ(PlayerPrefsManager::LastOpenedCoffinLevel(), 10);
  const TenLevelCoffinMessageConfig& first = GameDataManager::Entries().tenLevelsCoffinMessageData.at(0);
  EXPECT_THAT(Texts(), Contains(first.title));
  EXPECT_THAT(Texts(), Contains(first.text));
  EXPECT_EQ(Scenes::FindObject("Holder/Card/Picture")->Get<UiImage>()->image.Name(), toldOnTheEndPage.Name());

  // Then the ghost walks on to the eleventh level, which the pop-up offers.
  ASSERT_TRUE(player.WaitUntil(IsPlayOffered, 10));
  app.RunFor(0.5);
  EXPECT_THAT(Texts(), Contains("LEVEL 11"));
  EXPECT_TRUE(Point(11).Self().FindChild("Indicator"));
  EXPECT_FALSE(Scenes::FindObject("CoffinMessage"));

  player.Press("Window/Panel/Body/Play");
  const Ref<LevelController> level = player.ReachLevel();
  EXPECT_FALSE(Scenes::IsLoaded("MapScene"));
  // Level 11 is being played, yet the saved value stays at 10, since it counts the levels finished
  // before it.
  EXPECT_EQ(PlayerPrefsManager::CurrentLevel(), 10);
  EXPECT_THAT(Texts(), Contains("Level 11"));
}

// The moments of a finished block's coffin on the map, and what the player may do at each.
enum class CoffinMoment {
  // The order is that of time and the test relies on it: moments are compared with < and >= to
  // tell whether the message should be up. A new moment has to go in at its place in the sequence.
  BeforeItOpens,
  AsItsCoverTurns,
  AsTheMessageAppears,
  AsTheMessageRises,
  WhileItShows,
  AsGreatClosesIt,
  AfterGreat
};
enum class CoffinDoing {
  TapsTheGear,
  HoldsTheGearAsTheMessageComes,
  PressesBack,
  GoesAwayAWhile,
  GoesAwayWithAFingerOnTheGear
};

// Whatever the player does at any moment of a coffin's opening: one page at a time, the settings that were
// asked for come once the message has been closed, with nothing of it left behind them, the count begins the
// next block, and afterwards the settings and the map both answer.
TEST_F(MapTest, TheSettingsWaitForTheCoffinsMessage) {
  using enum CoffinMoment;
  using enum CoffinDoing;
  const auto settingsOpen = [] {
    const auto panel = Scenes::Find<SettingsPanel>();
    // The panel can be in the scene while it is closed, so finding it is not enough.
    return panel && panel->IsOpen();
  };
  const auto messageShown = [] { return static_cast<bool>(Scenes::FindObject("CoffinMessage")); };
  // The message is in the scene for a while before its button answers. This gap is what separates
  // the moments when it appears and rises from the one when it simply shows.
  const auto canClose = [] { return static_cast<bool>(FindPressable("Holder/Great")); };
  const auto count = [] { return Scenes::FindObject("TopBar/Souls/Count")->Get<UiText>()->GetText(); };

  // Seven moments with five doings make 35 rounds, each with its own launch, so nothing done in
  // one round carries over to the next.
  for (const CoffinMoment moment : {BeforeItOpens, AsItsCoverTurns, AsTheMessageAppears, AsTheMessageRises,
                                    WhileItShows, AsGreatClosesIt, AfterGreat}) {
    for (const CoffinDoing doing : {TapsTheGear, HoldsTheGearAsTheMessageComes, PressesBack, GoesAwayAWhile,
                                    GoesAwayWithAFingerOnTheGear}) {
      SCOPED_TRACE(fmt::format("moment {}, doing {}", static_cast<int>(moment), static_cast<int>(doing)));
      // Ten levels are finished and no coffin has been opened, so the coffin of level 10 is due as
      // soon as the map appears.
      AtProgress(10, 10, 0, true);
      GoHome();
      const Ref<Control> gearControl = FindPressable("TopBar/Settings");
      ASSERT_TRUE(gearControl) << "only " << playtest::PressableNames() << " can be pressed";
      // The point is taken while the gear can still be pressed. Later the message may cover it,
      // and the hand then touches the same place whatever lies on top.
      const Vec2 gear = *gearControl->PressPoint();
      EXPECT_EQ(count(), "10 / 10") << "the block is full until its coffin opens";

      bool stacked = false;
      // Wraps a condition so that every step of a wait also looks for the settings and the message
      // together. An overlap of a single frame would be missed by a check made only at the end.
      const auto watching = [&](const std::function<bool()>& condition) {
        // The condition is copied because the function passed in may be a temporary that is gone
        // when the wait runs. The rest is captured by reference and lives as long as the round.
        return [&, condition] {
          stacked |= settingsOpen() && messageShown();
          return condition();
        };
      };
      switch (moment) {
        case BeforeItOpens: break;
        // A plain delay, as nothing is asked of the scene at this moment. The checks after the
        // switch fail if the message has already come by then.
        case AsItsCoverTurns: app.RunFor(1.5); break;
        case AsTheMessageAppears: ASSERT_TRUE(app.RunUntil(watching(messageShown), 10)); break;
        case AsTheMessageRises:
          ASSERT_TRUE(app.RunUntil(watching(messageShown), 10));
          app.RunFor(0.3);
          break;
        case WhileItShows: ASSERT_TRUE(app.RunUntil(watching(canClose), 10)); break;
        case AsGreatClosesIt:
        case AfterGreat:
          ASSERT_TRUE(app.RunUntil(watching(canClose), 10));
          // Both moments press Great, but the first goes on at once, with the message still
          // closing, while the second waits until it has left the scene.
          player.hand.TryPress("Holder/Great");
          if (moment == AfterGreat) ASSERT_TRUE(app.RunUntil(watching([&] { return !messageShown(); }), 5));
          break;
      }
      ASSERT_FALSE(moment < AsTheMessageRises && canClose()) << "the message is up sooner than thought";
      // The message must be there from the third moment to the sixth and at no other. While the
      // cover turns it is not yet there, as Great closes it it still is, and after that it is
      // gone.
      ASSERT_EQ(messageShown(), moment >= AsTheMessageAppears && moment <= AsGreatClosesIt);
      if (moment < AfterGreat) {
        EXPECT_FALSE(Point(11).Self().FindChild("Button")->Get<Control>()->CanBePressed())
            << "no level is chosen under the coffin";
      }

      switch (doing) {
        case TapsTheGear: player.hand.Tap(gear); break;
        case HoldsTheGearAsTheMessageComes:
          player.hand.Down(gear);
          // In the two moments before the message, the finger stays down until it arrives, so the
          // press begins on a free gear and ends under the message. In later moments there is
          // nothing left to wait for.
          if (moment < AsTheMessageAppears) ASSERT_TRUE(app.RunUntil(watching(messageShown), 10));
          app.RunFor(0.1);
          player.hand.Lift();
          break;
        case PressesBack:
          // The key goes down and up in separate steps, so the game has a frame in which it is
          // held.
          Input::Post(KeyChanged{Key::Escape, true});
          app.Step();
          Input::Post(KeyChanged{Key::Escape, false});
          app.Step();
          break;
        case GoesAwayAWhile:
        case GoesAwayWithAFingerOnTheGear:
          // The finger goes down before the focus is lost and is lifted only after it has
          // returned, so the whole absence falls inside one touch.
          if (doing == GoesAwayWithAFingerOnTheGear) player.hand.Down(gear);
          app.SetFocus(false);
          app.SetPaused(true);
          // Two seconds pass while the game is paused, and the pause is then undone in the reverse
          // order of how it began.
          app.RunFor(2);
          app.SetPaused(false);
          app.SetFocus(true);
          if (doing == GoesAwayWithAFingerOnTheGear) player.hand.Lift();
          break;
      }
      // A press cut short by the game losing the focus was never made.
      const bool askedForSettings = doing == TapsTheGear || doing == HoldsTheGearAsTheMessageComes;

      // The player closes the message whenever it can be closed, and waits for what comes after.
      ASSERT_TRUE(app.RunUntil(watching([&] {
                                 // The press is tried on every step of the wait, because the
                                 // message may become closable at any time. The wait ends at
                                 // whichever comes first, the settings or the offer of a level.
                                 player.hand.TryPress("Holder/Great");
                                 return settingsOpen() || IsPlayOffered();
                               }),
                               15))
          << "stuck with only " << playtest::PressableNames() << " to press";
      // Another second gives anything late, such as a second page or a rest of the message, the
      // chance to show before the checks.
      app.RunFor(1);
      EXPECT_FALSE(stacked) << "the settings over the coffin's message";
      EXPECT_FALSE(messageShown());
      EXPECT_EQ(PlayerPrefsManager::LastOpenedCoffinLevel(), 10);
      EXPECT_EQ(count(), "0 / 10") << "the opened coffin leaves the next block to count";
      // Comparing for equality covers both mistakes: settings that were asked for and never came,
      // and settings that came without being asked for.
      EXPECT_EQ(settingsOpen(), askedForSettings)
          << "the press of the gear was " << (askedForSettings ? "lost" : "made up");
      if (settingsOpen()) {
        EXPECT_FALSE(IsPlayOffered()) << "the level is offered over the settings";
        player.Press("Settings/Panel/Panel/Header/Close");
        // The offer of the next level is held back while the settings are open and must still come
        // once they are closed.
        ASSERT_TRUE(player.WaitUntil(IsPlayOffered, 10));
      }

      // The settings can still be reached and closed, and the map still chooses a level.
      app.RunFor(0.5);
      // The pop-up is closed first, so that the gear beneath it can be reached.
      player.Press("Window/Panel/Header/Close");
      player.Press("TopBar/Settings");
      ASSERT_TRUE(app.RunUntil(settingsOpen, 5));
      player.Press("Settings/Panel/Panel/Header/Close");
      ASSERT_TRUE(app.RunUntil([&] { return !settingsOpen(); }, 5));
      player.Press("Stretch1/Point11/Button");
      ASSERT_TRUE(player.WaitUntil(IsPlayOffered, 5));
      EXPECT_THAT(Texts(), Contains("LEVEL 11"));
    }
  }
}

TEST_F(MapTest, ACoffinWithoutAMessageOrPictureOfItsOwnShowsNone) {
  AtProgress(20, 20, 10, true);
  AtLaunch([] {
    auto& messages = GameDataManager::Entries().tenLevelsCoffinMessageData;
    // Level 20 has a message whose picture number matches nothing, so its title must show while
    // the picture is missing from the card altogether.
    messages = {{.level = 10, .title = "First", .imageNo = 1, .text = "One"},
                {.level = 20, .title = "Second", .imageNo = 99, .text = "Two"}};
  });
  GoHome();
  ASSERT_TRUE(app.RunUntil([] { return static_cast<bool>(FindPressable("Holder/Great")); }, 10));
  EXPECT_THAT(Texts(), Contains("Second"));
  EXPECT_FALSE(Scenes::FindObject("Holder/Card/Picture")) << "Image 99 is not among the pictures";
  player.Press("Holder/Great");
  ASSERT_TRUE(player.WaitUntil(IsPlayOffered, 10));

  // Cut to one entry, the list has nothing for level 30. The coffin must still open with an empty
  // title, be closable and be recorded as opened.
  AtLaunch([] { GameDataManager::Entries().tenLevelsCoffinMessageData.resize(1); });
  AtProgress(30, 30, 20, true);
  GoHome();
  ASSERT_TRUE(app.RunUntil([] { return static_cast<bool>(FindPressable("Holder/Great")); }, 10));
  EXPECT_EQ(Scenes::FindObject("Holder/Card/Title")->Get<UiText>()->GetText(), "");
  EXPECT_EQ(PlayerPrefsManager::LastOpenedCoffinLevel(), 30);
}

TEST_F(MapTest, OnlyButtonsThatHaveBeenReachedChooseALevel) {
  AtProgress(10, 10, 10, false);
  GoHome();
  EXPECT_FALSE(IsPlayOffered()) << "Without the indicator, nothing opens by itself";

  // Ten levels are finished, so 11 may be played and 12 is the first button out of reach. It is
  // tapped at its place on the screen, since it cannot be pressed by name.
  Scroll().CenterOn(Point(12).Self());
  app.RunFor(0.5);
  player.hand.Tap(*Point(12).Self().FindChild("Button")->Get<Control>()->PressPoint());
  app.RunFor(1);
  EXPECT_FALSE(IsPlayOffered());
  EXPECT_EQ(PlayerPrefsManager::CurrentLevel(), 10);

  Scroll().CenterOn(Point(4).Self());
  app.RunFor(0.5);
  player.hand.Tap(*Point(4).Self().FindChild("Button")->Get<Control>()->PressPoint());
  ASSERT_TRUE(player.WaitUntil(IsPlayOffered, 5));
  app.RunFor(0.5);
  // Choosing level 4 stores 3 as the current level but leaves the latest at 10, so going back to
  // an old level costs no progress.
  EXPECT_EQ(PlayerPrefsManager::CurrentLevel(), 3);
  EXPECT_THAT(Texts(), Contains("LEVEL 4"));
  EXPECT_EQ(PlayerPrefsManager::LatestLevel(), 10);
}

TEST_F(MapTest, OpensOnTheNextLevelAndItsScrollButtonsLeadBack) {
  AtProgress(45, 45, 40, false);
  GoHome();
  MapManager& map = *MapManager::Instance();
  // Level 46 lies in the third stretch, which holds 41 to 60, so two whole sections lie below it.
  // Its own position within the stretch is taken off as well, and half the visible height brings
  // it to the middle.
  const float expected = MapManager::kBottomY - 2 * MapManager::kSectionHeight -
                         Point(46).Self().Get<RectTransform>()->AnchoredPosition().y +
                         map.actualHeight * 0.5f;
  EXPECT_FLOAT_EQ(map.scrollCenterPosY, expected);
  EXPECT_NEAR(map.ContentY(), expected, 1);
  // At the current level neither arrow has anywhere to lead, so both must be away.
  EXPECT_FALSE(FindPressable("ToCurrentAbove") || FindPressable("ToCurrentBelow"));

  // Down the map, the way back is up.
  player.hand.Stroke({{270, 200}, {270, 800}}, 0.2);
  // The scroll needs time to come to rest before its position is read.
  app.RunFor(2);
  ASSERT_GT(map.ContentY(), expected);
  player.Press("ToCurrentAbove");
  app.RunFor(0.5);
  EXPECT_NEAR(map.ContentY(), expected, 1);
  EXPECT_FALSE(FindPressable("ToCurrentAbove"));
}

// The map ends a little below its top. However tall the screen, the player who has reached the hold can
// scroll down again.
TEST_F(MapTest, TheHoldAtTheTopLetsThePlayerBackDown) {
  // The sizes stand for 9:21, 9:16 and 3:4, since the height of the view decides where the top of
  // the map comes to rest.
  for (const glm::ivec2 size : {glm::ivec2{450, 1050}, glm::ivec2{540, 960}, glm::ivec2{768, 1024}}) {
    SCOPED_TRACE(size.x);
    AtLaunch([size] { Screen::Resize(size); });
    // With 249 levels finished the next is 250, the last that has a button, so the top of the map
    // is in use.
    AtProgress(249, 249, 240, false);
    GoHome();
    MapManager& map = *MapManager::Instance();
    Scroll().SetNormalizedPosition({0, 1});
    app.RunFor(0.5);
    // Asked for the very top, the scroll must stop at the hold instead, with the last stretch's
    // buttons and the way on still within reach.
    EXPECT_NEAR(map.ContentY(), map.mapY, 1);
    EXPECT_TRUE(FindPressable("LetsPlay")) << "The last buttons are in reach";
    EXPECT_TRUE(FindPressable("Point10/Button"));

    const Vec2 middle = Vec2(size) * 0.5f;
    // An upward stroke of 400 pixels about the middle of the screen pulls the map back down; a
    // scroll stuck at the hold would stay near mapY.
    player.hand.Stroke({middle - Vec2(0, 200), middle + Vec2(0, 200)}, 0.3);
    app.RunFor(1.5);
    EXPECT_GT(map.ContentY(), map.mapY + 500);
  }
}

// Wherever the scroll stands, a button that can be seen keeps clear of the top bar and of the banner, and
// every screen from 9:21 to 3:4 sees at least as much of the road as 9:16 does.
TEST_F(MapTest, ButtonsThatCanBeSeenKeepClearOfTheBarAndTheBanner) {
  const auto visibleButtons = [] {
    std::vector<Rect> extents;
    for (const Ref<LevelPoint>& point : Scenes::FindAll<LevelPoint>()) {
      const Ref<CanvasGroup> group = point->Self().Get<CanvasGroup>();
      // A button faded out completely cannot be seen, so it may lie under the bar.
      if (group && group->GetColor().a <= 0) continue;
      for (const Ref<UiImage>& picture : point->Self().GetAllInChildren<UiImage>()) {
        // Only pictures that take touches count as the button, so decoration may reach under the
        // bar or the banner.
        if (picture->blocksTouches) extents.push_back(picture->ScreenArea());
      }
    }
    return extents;
  };
  std::optional<float> tallView;
  // The 9:16 size has to stay first, because the first height measured becomes the one that the
  // others are held to, less one percent for rounding.
  for (const glm::ivec2 size : {glm::ivec2{540, 960}, glm::ivec2{450, 1050}, glm::ivec2{768, 1024}}) {
    for (const int current : {0, 60}) {
      SCOPED_TRACE(fmt::format("{}x{} at {}", size.x, size.y, current));
      AtLaunch([size] { Screen::Resize(size); });
      AtProgress(current, current, current, false);
      GoHome();
      MapManager& map = *MapManager::Instance();
      if (!tallView) tallView = map.actualHeight;
      EXPECT_GE(map.actualHeight, *tallView * 0.99f);

      // The banner takes the lowest 6.3 percent of the screen, about 60 pixels of 960.
      const Rect banner{Vec2(0), Vec2(size.x, size.y * 0.063f)};
      std::vector<Rect> bar;
      for (const char* control : {"TopBar/Settings", "TopBar/Souls"}) {
        bar.push_back(Scenes::FindObject(control)->Get<UiImage>()->ScreenArea());
      }
      const float start = map.ContentY();
      // Each offset is counted from where the map opened, not from the offset before, so the steps
      // do not add up.
      for (const float offset : {0.0f, -700.0f, -350.0f, 200.0f, 450.0f, 1000.0f}) {
        map.SetContentY(start + offset);
        app.RunFor(0.1);
        // An arrow joins the list when it is first seen and stays there, so its place is kept
        // clear at the later offsets too.
        if (const auto arrow = FindPressable("ToCurrentAbove")) bar.push_back(arrow->ScreenArea());
        if (const auto arrow = FindPressable("ToCurrentBelow")) bar.push_back(arrow->ScreenArea());
        for (const Rect& button : visibleButtons()) {
          EXPECT_FALSE(button.Overlaps(banner)) << offset;
          for (const Rect& control : bar) EXPECT_FALSE(button.Overlaps(control)) << offset;
        }
      }
    }
  }
}

// However long the map, a frame looks only at the buttons on the screen or near it. Scrolled to, one comes
// back as it was: its picture, its coffin, its fade and its touch.
TEST_F(MapTest, AFrameLooksOnlyAtTheButtonsNearTheScreen) {
  AtProgress(45, 45, 40, true);
  LaunchToLevel();
  player.WinLevel();
  ASSERT_TRUE(player.WaitUntil(IsPlayOffered, 10));
  const auto lookedAtFew = [](std::set<int> levels) {
    // The first check makes sure that nothing visible is left out, the second that the saving is
    // real. Either alone could be met by looking at everything or at nothing.
    EXPECT_THAT(LookedAt(), IsSupersetOf(InView()));
    EXPECT_LT(LookedAt().size(), 16) << "of 250";
    EXPECT_THAT(LookedAt(), IsSupersetOf(levels));
  };
  // The win has finished level 46, so the map stands between that button and the next one, 47.
  lookedAtFew({46, 47});

  // Whatever can be drawn or touched of a stretch or of a button lies within what it tells the canvas.
  for (const Ref<Culling>& culling : Scenes::FindAll<Culling>()) {
    const Rect bounds = culling->ScreenArea();
    // If an element reached outside the bounds, its part on the screen would vanish as soon as the
    // bounds left the view.
    for (const Ref<UiElement>& element : culling->Self().GetAllInChildren<UiElement>()) {
      const Rect area = element->ScreenArea();
      EXPECT_TRUE(bounds.Contains(area.min) && bounds.Contains(area.max)) << element->Label();
    }
  }
  // 250 buttons and 13 stretches: twelve stretches of 20 levels and a last one of 10.
  EXPECT_EQ(Scenes::FindAll<Culling>().size(), 263);

  app.RunFor(1);
  player.Press("Header/Close");
  ASSERT_TRUE(player.WaitUntil([] { return !IsPlayOffered(); }, 5));
  // Both ends of the map and two places between, each far from the last, so the buttons come back
  // from well outside the view.
  for (const int level : {1, 50, 200, 250}) {
    SCOPED_TRACE(level);
    Scroll().CenterOn(Point(level).Self());
    app.RunFor(0.5);
    lookedAtFew({level});
    EXPECT_EQ(Point(level).Self().Get<CanvasGroup>()->GetColor().a, 1);
  }
  Scroll().CenterOn(Point(40).Self());
  app.RunFor(0.5);
  EXPECT_THAT(Texts(), Contains("40"));
  // The twentieth point of the second stretch is level 20 + 20 = 40.
  player.Press("Stretch2/Point20/Button");
  ASSERT_TRUE(player.WaitUntil(IsPlayOffered, 5));
  EXPECT_THAT(Texts(), Contains("LEVEL 40"));
}

TEST_F(MapTest, PastTheLastButtonThePlayerPlaysOnFromTheTop) {
  AtProgress(250, 250, 250, false);
  GoHome();
  // The end pages know where the map's buttons, and so its coffins, end.
  int highest = 0;
  for (const Ref<LevelPoint>& point : Scenes::FindAll<LevelPoint>(Search::All))
    highest = std::max(highest, point->levelNumber);
  // A button added to the map or taken from it has to be matched by this constant, or the end
  // pages would promise coffins wrongly.
  EXPECT_EQ(highest, MapManager::kLastLevelWithAButton);
  Scroll().SetNormalizedPosition({0, 1});
  app.RunFor(0.5);
  player.Press("LetsPlay");
  player.ReachLevel();
  EXPECT_EQ(PlayerPrefsManager::CurrentLevel(), 250);
  EXPECT_THAT(Texts(), Contains("Level 251"));
}

// The win of the last level that has a button, or of any level after it, brings the map up at its top.
TEST_F(MapTest, PastTheLastButtonTheMapOpensOnTheWayOn) {
  for (const int current : {250, 255, 400}) {
    AtProgress(current, current, 240, true);
    GoHome();
    // Nothing has been scrolled yet, so the button can only be in reach if the map opened at its
    // top.
    ASSERT_TRUE(FindPressable("LetsPlay"))
        << "after level " << current << " only " << playtest::PressableNames() << " can be pressed";
    player.Press("LetsPlay");
    player.ReachLevel();
    EXPECT_THAT(Texts(), Contains(fmt::format("Level {}", current + 1)));
  }
}

TEST_F(MapTest, ANewCharacterWithoutATitleStillGetsTheOrdinaryPopup) {
  OpenPopupForANewCharacter();
  // The content as it stands lists no titles for new characters, so the ordinary pop-up has to
  // step in rather than an empty one.
  EXPECT_TRUE(IsPlayOffered());
  EXPECT_THAT(Texts(), Contains("LEVEL 1001"));
}

TEST_F(MapTest, APlayerWhoLeavesALevelForTheMapCanPlayItAgainOrAnEarlierOne) {
  AtProgress(4, 4, 0, false);
  GoHome();
  EXPECT_FALSE(IsPlayOffered());
  // Level 5 is the one just left and 2 is an earlier one. Each round ends back on the map, where
  // the next one begins.
  for (const int number : {5, 2}) {
    SCOPED_TRACE(number);
    Scroll().CenterOn(Point(number).Self());
    app.RunFor(0.5);
    player.hand.Tap(*Point(number).Self().FindChild("Button")->Get<Control>()->PressPoint());
    ASSERT_TRUE(player.WaitUntil(IsPlayOffered, 5));
    app.RunFor(0.5);
    player.Press("Window/Panel/Body/Play");
    const Ref<LevelController> level = player.ReachLevel();
    // The level left earlier must be gone: a second child here would mean two levels in play at
    // once.
    EXPECT_EQ(level->Self().Parent()->ChildCount(), 1);
    EXPECT_THAT(Texts(), Contains(fmt::format("Level {}", number)));
    EXPECT_EQ(PlayerPrefsManager::CurrentLevel(), number - 1);
    EXPECT_EQ(PlayerPrefsManager::LatestLevel(), 4);
    BackToMap();
  }
}

TEST_F(MapTest, AMapThatCannotBeLoadedLeavesThePlayerInTheLevel) {
  // The scene is taken out of the setup before the launch, so the home button asks for something
  // that cannot be loaded.
  std::erase(app.setup.scenes, "MapScene");
  AtProgress(4, 4, 0, false);
  LaunchToLevel();
  player.Press("TopBar/Home");
  app.RunFor(2);
  // One message about the missing scene is expected in the log, no more and no less.
  EXPECT_EQ(app.Logged().Take("MapScene"), 1);
  EXPECT_TRUE(Scenes::IsLoaded("GameScene"));
  EXPECT_TRUE(FindPressable("Hint")) << "the level is still on show";
}

TEST_F(MapTest, ANewCharacterWithATitleHasAPopupOfItsOwn) {
  std::vector<std::string> titles;
  // A title stands for a block of ten levels, so 1000 finished levels lead to 1000 / 10 = 100, the
  // last title in the list.
  for (int block = 1; block <= 100; ++block) titles.push_back(fmt::format("Character {}", block));
  // The content is edited before the launch that reads it. The doubled braces are how fmt writes
  // single ones.
  EditContent("map/play_popup.yaml", "NewZoravPopup: {zoravTitleText: Panel/Header/Title}",
              fmt::format("NewZoravPopup: {{zoravTitleText: Panel/Header/Title, zoravTitles: [{}]}}",
                          fmt::join(titles, ", ")));
  OpenPopupForANewCharacter();
  EXPECT_FALSE(IsPlayOffered());
  EXPECT_THAT(Texts(), Contains("Character 100"));
  player.Press("NewZoravPopup/Panel/Header/Close");
  app.RunFor(0.5);
  EXPECT_FALSE(Scenes::FindObject("NewZoravPopup/Panel"));

  // Closing the pop-up must not use it up: opened again, it still leads into the level.
  PlayPopup::Instance()->OpenPopup();
  app.RunFor(0.5);
  player.Press("NewZoravPopup/Panel/Body/Play");
  player.ReachLevel();
  EXPECT_EQ(PlayerPrefsManager::CurrentLevel(), 1000);
  EXPECT_THAT(Texts(), Contains("Level 1001"));
}

TEST(SagaMapUITest, CountsTheLevelsOfTheBlockOfTen) {
  EXPECT_EQ(SagaMapUI::BlockCount(0, 0), "0 / 10");
  EXPECT_EQ(SagaMapUI::BlockCount(6, 0), "6 / 10");
  EXPECT_EQ(SagaMapUI::BlockCount(10, 0), "10 / 10");
  // The count is the finished levels less the last opened coffin's level. A full block therefore
  // reads 10 / 10 until its coffin opens, then 0 / 10, and 23 after the coffin of 20 gives 3.
  EXPECT_EQ(SagaMapUI::BlockCount(10, 10), "0 / 10");
  EXPECT_EQ(SagaMapUI::BlockCount(23, 20), "3 / 10");
}

}  // namespace
}  // namespace morvane::game
