/*
 * Wins levels at chosen places in the level order and checks the pages that follow: soul bar,
 * coffin message, special level offer, claim page and promotion card, along with the notebook that
 * opens a level. The two start helpers launch the managers, overwrite the remote entries and the
 * saved progress, and only then enter the game, so that it starts from those values. Tests then
 * run the app until a button can be pressed and look objects up by path. Places count from 0, so
 * StartAt(39) ends on the page of level 40.
 */
#include <gmock/gmock.h>

#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/skeleton/skeleton_graphic.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/typewriter.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_probe.h"
#include "engine/ui/ui_text.h"
#include "game/level_play/hud/claim_page_ui_manager.h"
#include "game/level_play/hud/coffin_message.h"
#include "game/level_play/hud/note_book_controller.h"
#include "game/level_play/interactables/steps.h"
#include "game/level_play/runtime/level_initializer.h"
#include "game/level_play/state/event_manager.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "game/level_play/win/soul_progress_bar_control.h"
#include "game/level_play/win/win_glow.h"
#include "game/shell/ads/ads_manager.h"
#include "game/shell/boot/game_data_manager.h"
#include "tests/game/support/level_test.h"

namespace morvane::game {
namespace {

using testing::Contains;
using testing::ElementsAre;

// A shipped level at any place of a long order, with the soul bar, the notebook or the claim page.
class EndPagesTest : public LevelTest {
 protected:
  void StartAt(int currentLevel, const std::function<void(NimbrelRemoteEntries&)>& change = {}) {
    LaunchManagers();
    // Every place in the order holds level 3, so the same level is played wherever currentLevel
    // points, and only the place changes what the end shows.
    LevelInitializer::Instance()->addressableLevelDatas = {{3, Template("levels/level_3")}};
    NimbrelRemoteEntries& entries = GameDataManager::Entries();
    entries.orderedLevels = entries.shuffledOrderedLevels = LevelOrder(50, 3);
    entries.positionYZeroLevels.clear();
    entries.showSpecialLevelsAndroid = true;
    // A test's own changes come after the defaults, so they win, and before EnterGame, so the game
    // starts with them.
    if (change) change(entries);
    PlayerPrefsManager::SetCurrentLevel(currentLevel);
    PlayerPrefsManager::SetLatestLevel(currentLevel);
    EnterGame();
  }

  // At the level before the first promotion card, with `file` registered as `level` in `order`.
  void StartWhereTheCardIsDue(int level, const std::string& file, LevelOrder order) {
    LaunchManagers();
    LevelInitializer::Instance()->addressableLevelDatas = {{level, Template(file)}};
    NimbrelRemoteEntries& entries = GameDataManager::Entries();
    entries.orderedLevels = entries.shuffledOrderedLevels = std::move(order);
    entries.positionYZeroLevels.clear();
    entries.showCrossPromo = true;
    entries.crossPromoStartLevel = 13;
    PlayerPrefsManager::SetCurrentLevel(12);
    PlayerPrefsManager::SetLatestLevel(12);
    // A test may call this several times, and a count left by an earlier card could keep the next
    // from being due.
    PlayerPrefsManager::SetShowedCrossPromoCount(0);
    EnterGame();
  }

  void Win() {
    while (Level().IsTipAvailable()) {
      FollowTip();
      app.RunFor(0.5);
    }
    // A failed ASSERT leaves only this helper, so the calling test goes on and may fail again
    // further down.
    ASSERT_TRUE(RunUntilWon());
  }

  // The plain search finds active objects; a test that needs a hidden one passes Search::All.
  static bool IsShown(std::string_view path) { return static_cast<bool>(Scenes::FindObject(path)); }

  static bool ShowsText(std::string_view wanted) {
    return std::ranges::any_of(ShownTexts(),
                               [wanted](const Ref<UiText>& text) { return text->GetText() == wanted; });
  }

  // Pip(8, "New") gives Hud/SoulBar/Safe/Bar/P8/New. Steps count from 1.
  static std::string Pip(int step, std::string_view state) {
    return fmt::format("Hud/SoulBar/Safe/Bar/P{}/{}", step, state);
  }
};

TEST_F(EndPagesTest, TheSoulBarFillsTheStepOfTheLevelAndItsMarkerOpensTheEndPage) {
  // Place 37 is the eighth level of its block of ten: 37 % 10 = 7 is the timeline's index, steps 1
  // to 7 already hold a soul and step 8 is the new one.
  StartAt(37);
  Win();
  app.RunFor(2.5);
  EXPECT_EQ(SoulProgressBarControl::Instance()->TimelineIndexToPlay(), 7);
  for (int step = 1; step <= 7; ++step) EXPECT_TRUE(IsShown(Pip(step, "Soul"))) << step;
  EXPECT_TRUE(IsShown(Pip(8, "New")));
  EXPECT_FALSE(IsShown(Pip(8, "Soul")));
  EXPECT_FALSE(IsShown(Pip(9, "Soul")));

  Click("Next");
  RunUntilLevelStarts();
  EXPECT_FALSE(IsShown("Hud/SoulBar/Safe/Bar")) << "the bar goes with the page";
  EXPECT_EQ(PlayerPrefsManager::CurrentLevel(), 38);
}

TEST_F(EndPagesTest, TheTenthStepHoldsItsEndPageUntilTheOfferIsDeclinedAndTheNextLevelStartsAfresh) {
  StartAt(39);
  Win();
  bool celebrated = false;
  // The message may come and go before the offer appears, so every check of the wait looks for it,
  // and the flag stays set once it has been seen.
  const auto watchForMessage = [&celebrated] { celebrated = celebrated || IsShown("Hud/CoffinMessage"); };
  ASSERT_TRUE(app.RunUntil(
      [&] {
        watchForMessage();
        return static_cast<bool>(FindPressable("NoThanks"));
      },
      10));
  EXPECT_TRUE(celebrated) << "the coffin's message comes before the offer";
  EXPECT_FALSE(FindPressable("Next"));
  EXPECT_TRUE(PlayerPrefsManager::IsSpecialLevelPopUpActive());
  EXPECT_TRUE(ShowsText("Special level 1"));
  // The end page must be held for as long as the offer stands, and not merely be slow to come.
  app.RunFor(5);
  EXPECT_FALSE(FindPressable("Next")) << "the offer holds the end page";
  EXPECT_EQ(app.Logged().Count("Interstitial check"), 0);

  Click("NoThanks");
  ASSERT_TRUE(app.RunUntil([] { return static_cast<bool>(FindPressable("Next")); }, 5));
  EXPECT_FALSE(PlayerPrefsManager::IsSpecialLevelPopUpActive());
  EXPECT_EQ(app.Logged().Count("Interstitial check"), 1) << "the page asks for an interstitial, as any other";
  EXPECT_EQ(PlayerPrefsManager::CurrentLevel(), 39) << "only Next moves on";

  Click("Next");
  RunUntilLevelStarts();
  EXPECT_EQ(PlayerPrefsManager::CurrentLevel(), 40);
  for (const char* left : {"Hud/SoulBar/Safe/Bar", "Hud/SoulBar/Safe/Bar/Steps/Step10", "Hud/CoffinMessage",
                           "Hud/SpecialPopUp", "Hud/EndPage/Safe/Buttons/Next", "Hud/ClaimPage"}) {
    EXPECT_FALSE(IsShown(left)) << left << " is left over from the tenth level";
  }
  // The popup itself is hidden by now, so it takes Search::All to see that its Open state is the
  // one set for next time.
  EXPECT_TRUE(Scenes::FindObject("Hud/SpecialPopUp/States/Open", Search::All)->ActiveSelf())
      << "the next offer opens as the first did";

  // Place 40 is the first of the next block. Both flags are watched until Next appears and looked
  // at once more five seconds later, so that a late message or offer still on show would be
  // caught.
  Win();
  celebrated = false;
  bool offered = false;
  ASSERT_TRUE(app.RunUntil(
      [&] {
        watchForMessage();
        offered = offered || FindPressable("NoThanks");
        return static_cast<bool>(FindPressable("Next"));
      },
      10));
  app.RunFor(5);
  watchForMessage();
  EXPECT_FALSE(celebrated) << "the coffin's message belongs to the tenth step alone";
  EXPECT_FALSE(offered || FindPressable("NoThanks")) << "one offer for a block";
  EXPECT_TRUE(IsShown(Pip(1, "New")));
  EXPECT_FALSE(IsShown(Pip(10, "New")));
}

TEST_F(EndPagesTest, ASpecialLevelTakenFromTheOfferStartsWithNothingOfTheTenthsEnding) {
  // Place 19 is the tenth step of the second block, so the offer with its Play button comes up.
  StartAt(19);
  Win();
  ASSERT_TRUE(app.RunUntil([] { return static_cast<bool>(FindPressable("Play")); }, 10));
  Click("Play");
  RunUntilLevelStarts();
  ASSERT_TRUE(Level().IsSpecial());
  for (const char* left : {"Hud/SoulBar/Safe/Bar/Steps/Step10", "Hud/SoulBar/Safe/Bar/Steps/Step10/Offer",
                           "Hud/SpecialPopUp", "Hud/CoffinMessage", "Hud/EndPage/Safe/Buttons/Next"}) {
    // This asks for each object's own switch, so one that is still on counts as left over even
    // when its parent hides it.
    EXPECT_FALSE(Scenes::FindObject(left, Search::All)->ActiveSelf())
        << left << " is left over from the tenth";
  }
  // A special level is played beside the order: the saved place stays where it was.
  EXPECT_EQ(PlayerPrefsManager::CurrentLevel(), 19);
  EXPECT_EQ(PlayerPrefsManager::FinishedSpecialLevelCount(), 0) << "it counts once it is won";
}

// On every shape of screen, the page's bands hold nothing of the room that stays lit, and the promotion card
// hides neither the victim nor what stays lit: a prop in their way sinks into the dusk with the backdrop.
TEST_F(EndPagesTest, ThePageAndItsCardKeepClearOfTheVictimAndOfWhatStaysLit) {
  // Either corner may turn out lower once it is in world space, as under a negative scale, so the
  // two are sorted before they make a Rect.
  const auto areaOf = [](const SceneObject& object) {
    const Rect area = RectTransform::AreaOf(object);
    const Vec2 low(object.ToWorld(Vec3(area.min, 0)));
    const Vec2 high(object.ToWorld(Vec3(area.max, 0)));
    return Rect{glm::min(low, high), glm::max(low, high)};
  };
  // The pan hangs over the bar, the duck sits by Next, and the speakers stand beside the victim.
  for (const int level : {3, 36, 2}) {
    for (const glm::ivec2 size : {glm::ivec2{450, 1050}, glm::ivec2{540, 960}, glm::ivec2{768, 1024}}) {
      SCOPED_TRACE(fmt::format("level_{} at {}x{}", level, size.x, size.y));
      // The size is set before the launch so that the level and its page start out on that screen.
      Screen::Resize(size);
      StartWhereTheCardIsDue(level, fmt::format("levels/level_{}", level), LevelOrder(50, level));
      // Whatever draws with an order above the dusk's stays lit, and the rest lies under it.
      const int dusk = Scenes::FindObject("Win/Dusk")->Get<Sprite>()->order;
      Win();
      ASSERT_TRUE(app.RunUntil([] { return static_cast<bool>(FindPressable("Next")); }, 15));

      std::vector<Rect> lit;
      // Sprites without an image and skeletons without bounds cover nothing and are left out.
      for (const Ref<Renderer>& renderer : Level().Self().GetAllInChildren<Renderer>()) {
        if (renderer->order <= dusk) continue;
        const auto* sprite = dynamic_cast<const Sprite*>(renderer.Get());
        const auto* skeleton = dynamic_cast<const Skeleton*>(renderer.Get());
        if (sprite && sprite->image) lit.push_back(sprite->Bounds());
        if (const std::optional<Rect> area = skeleton ? skeleton->Bounds() : std::nullopt)
          lit.push_back(*area);
      }
      const SceneObject& victim = *Level().targetSouls.front()->Parent();
      for (const char* band : {"EndPage/Safe/Bands/Top", "EndPage/Safe/Bands/Bottom"}) {
        const Rect kept = areaOf(*Scenes::FindObject(band));
        for (const Ref<Renderer>& renderer : Level().Self().GetAllInChildren<Renderer>()) {
          // The victim is let off here, but not in the check of the card below, which goes over
          // everything in lit.
          if (renderer->order <= dusk || &renderer->Self() == &victim) continue;
          const auto* sprite = dynamic_cast<const Sprite*>(renderer.Get());
          if (sprite && sprite->image)
            EXPECT_FALSE(sprite->Bounds().Overlaps(kept)) << renderer->Self().Name();
        }
      }
      const Ref<SceneObject> card = Scenes::FindObject("EndPage/Safe/Promos/Big");
      ASSERT_TRUE(card) << "the card is due";
      const Rect cardArea = areaOf(*card);
      for (const Rect& area : lit) EXPECT_FALSE(cardArea.Overlaps(area));
      EXPECT_GE(card->LocalScale().x, WinGlow::kSmallestCard);
    }
  }
}

// What did it stays lit and in frame beside the victim, clear of the card, even where it stood in a band;
// what hangs from a prop that sinks goes down with it, and what only stands before a tall sinking thing does
// not.
TEST_F(EndPagesTest, TheMarkedCauseStaysInSightAndWhatHangsFromASinkingPropSinksWithIt) {
  // InSight marks the Anvil as the cause. Hook, at y = 2.1, hangs below Beam, at 3.72, with the
  // same x, while Sack shares its x with the tall Glow without hanging from it.
  WriteContent("levels/test.yaml", R"(
extends: levels/base
LevelController: {targetSouls: [Victim/Soul]}
children:
  Backdrop: {Sprite: {image: rooms/garage}}
  Victim: {extends: cast/person, at: [0.9, -3], Skeleton: {skin: cook}}
  Anvil: {at: [-1.3, -3.2], scale: 0.8, Sprite: {image: props/anvil}, InSight: {}}
  Beam: {at: [-1.6, 3.72], scale: [0.8, 0.75], Sprite: {image: props/rope}}
  Hook: {at: [-1.6, 2.1], scale: 0.8, Sprite: {image: props/hook}}
  Glow: {extends: effects/light_shaft, active: true, at: [0.9, 3], scale: [1.1, 1.3]}
  Sack: {at: [0.9, 0.6], scale: 0.6, Sprite: {image: props/sack}}
)");
  for (const glm::ivec2 size : {glm::ivec2{450, 1050}, glm::ivec2{540, 960}, glm::ivec2{768, 1024}}) {
    SCOPED_TRACE(fmt::format("at {}x{}", size.x, size.y));
    Screen::Resize(size);
    // With one level in the order, place 12 comes round to it.
    StartWhereTheCardIsDue(0, "levels/test", LevelOrder{0});
    const int dusk = Scenes::FindObject("Win/Dusk")->Get<Sprite>()->order;
    // The scene is made for this test and has no shipped solution to follow, so the victim is
    // struck directly instead of through Win.
    FinalBlow(Get<InteractiveTarget>("Victim"), "");
    ASSERT_TRUE(RunUntilWon());
    ASSERT_TRUE(app.RunUntil([] { return static_cast<bool>(FindPressable("Next")); }, 15));
    app.RunFor(1);

    const auto isLit = [dusk](std::string_view path) { return Get<Sprite>(path).order > dusk; };
    EXPECT_TRUE(isLit("Anvil"));
    EXPECT_FALSE(isLit("Beam")) << "it reaches into the title's band";
    EXPECT_FALSE(isLit("Hook")) << "it hangs from the beam";
    EXPECT_FALSE(isLit("Glow"));
    EXPECT_TRUE(isLit("Sack")) << "it stands before the light, not on it";

    const auto areaOf = [](const SceneObject& object) {
      const Rect area = RectTransform::AreaOf(object);
      const Vec2 low(object.ToWorld(Vec3(area.min, 0)));
      const Vec2 high(object.ToWorld(Vec3(area.max, 0)));
      return Rect{glm::min(low, high), glm::max(low, high)};
    };
    const View view = View::Current();
    const Rect anvil = Get<Sprite>("Anvil").Bounds();
    // Two opposite corners of an upright box in sight mean that all of it is.
    for (const Vec2 corner : {anvil.min, anvil.max})
      EXPECT_TRUE(Screen::Bounds().Contains(view.WorldToScreen(corner)));
    for (const char* covering : {"EndPage/Safe/Bands/Bottom", "EndPage/Safe/Promos/Big"}) {
      const Ref<SceneObject> page = Scenes::FindObject(covering);
      ASSERT_TRUE(page) << covering;
      EXPECT_FALSE(areaOf(*page).Overlaps(anvil)) << covering;
    }
  }
}

TEST_F(EndPagesTest, TheFifthStepPeeksAtTheCoffinOnlyInEnglish) {
  for (const auto& [language, lettered] : {std::pair{"en", true}, std::pair{"de", false}}) {
    SCOPED_TRACE(language);
    // Place 4 is the fifth step. The language is saved before the game is entered, as the
    // lettering is checked before the level is even won.
    StartAt(4, [language](NimbrelRemoteEntries&) { PlayerPrefsManager::SetSelectedLanguageKey(language); });
    const SkeletonGraphic& lettering =
        *Scenes::FindObject("Hud/SoulBar")->FindChild("Safe/Bar/Lettering")->Get<SkeletonGraphic>();
    EXPECT_EQ(lettering.GetSlotColor("Asset 109@3x").a, lettered ? 1 : 0);
    Win();
    ASSERT_TRUE(app.RunUntil([] { return static_cast<bool>(FindPressable("Next")); }, 10));
    EXPECT_EQ(IsShown("Hud/SoulBar/Safe/Bar/Lettering"), lettered);
  }
}

TEST_F(EndPagesTest, AFirstStartSavesTheSystemLanguageOnlyWhenTheGameHasIt) {
  // No language is set beforehand, so the key read back is one that the start itself saved.
  StartAt(2);
  EXPECT_EQ(PlayerPrefsManager::SelectedLanguageKey(), "en");
}

TEST_F(EndPagesTest, TheClaimPageShowsTheBlockAndLeavesForTheNextLevelOnce) {
  struct Case {
    int currentLevel;
    std::string percent;
    float fill;
    float walkerX;
  };
  // With step = currentLevel % 10 + 1, the fill is step / 10 and the walker stands at 50 times the
  // fill: place 24 is step 5, so 50%, 0.5 and 25. Place 9 is step 10 and shows a full bar, not an
  // empty one.
  for (const Case& c : {Case{9, "100%", 1, 50}, Case{10, "10%", 0.1f, 5}, Case{24, "50%", 0.5f, 25}}) {
    SCOPED_TRACE(c.currentLevel);
    StartAt(c.currentLevel, [](NimbrelRemoteEntries& entries) {
      // With the other endings turned off, the claim page is the one that follows a win.
      entries.showNextButton = entries.showMap = entries.showSpecialLevelsAndroid = false;
      entries.showClaimPage = true;
    });
    Win();
    ASSERT_TRUE(
        app.RunUntil([] { return static_cast<bool>(FindPressable("ClaimPage/Safe/Buttons/Next")); }, 10));
    EXPECT_TRUE(ShowsText(c.percent));
    EXPECT_TRUE(ShowsText("Dessert is on him.")) << "the completed level's line";
    EXPECT_FLOAT_EQ(Scenes::FindObject("Hud/ClaimPage/Safe/Progress/Fill")->Get<UiImage>()->fillAmount,
                    c.fill);
    const Ref<SceneObject> walker = Scenes::FindObject("Hud/ClaimPage/Safe/Progress/Track/Walker");
    EXPECT_FLOAT_EQ(walker->Get<RectTransform>()->AnchoredPosition().x, c.walkerX);
    Click("ClaimPage/Safe/Buttons/Next");
    RunUntilLevelStarts();
    EXPECT_EQ(PlayerPrefsManager::CurrentLevel(), c.currentLevel + 1);
    EXPECT_FALSE(IsShown("Hud/ClaimPage"));
  }
}

TEST_F(EndPagesTest, TheFirstLevelsClaimIsFreeAndOnceAndAWatchedClaimGrantsOnce) {
  const auto claimPageOnly = [](NimbrelRemoteEntries& entries) {
    entries.showNextButton = entries.showMap = entries.showSpecialLevelsAndroid = false;
    entries.showClaimPage = true;
    // The first daily reward is put off until after level 99, which keeps it away from the few
    // levels played here.
    entries.gameConfig.showFirstDailyRewardAfterLevel = 99;
  };
  StartAt(1, claimPageOnly);
  PlayerPrefsManager::SetLatestLevel(1);
  Win();
  PlayerPrefsManager::SetPlayerHintCount(0);
  Click("ClaimFree");
  EXPECT_EQ(PlayerPrefsManager::PlayerHintCount(), 1);
  EXPECT_FALSE(FindPressable("ClaimFree")) << "a second press would grant again";
  EXPECT_FALSE(FindPressable("Claim"));

  ASSERT_TRUE(
      app.RunUntil([] { return static_cast<bool>(FindPressable("ClaimPage/Safe/Buttons/Next")); }, 10));
  // The count goes back to 0 so that the hint given by Next is told apart from the one claimed
  // above.
  PlayerPrefsManager::SetPlayerHintCount(0);
  Click("ClaimPage/Safe/Buttons/Next");
  EXPECT_EQ(PlayerPrefsManager::LatestLevel(), 2);
  EXPECT_EQ(PlayerPrefsManager::PlayerHintCount(), 1) << "the second level's next gives its hint as well";

  StartAt(5, claimPageOnly);
  Win();
  ASSERT_TRUE(app.RunUntil([] { return static_cast<bool>(FindPressable("Claim")); }, 10));
  EXPECT_FALSE(FindPressable("ClaimFree"));
  const int hints = PlayerPrefsManager::PlayerHintCount();
  // Raising the event stands for a video watched to its end. The second raise of the same kind
  // must grant nothing, and nor must a video watched for a hint, so three raises add one.
  AdsManager::onRewardedWatched.Raise(RewardedAdType::Claim);
  AdsManager::onRewardedWatched.Raise(RewardedAdType::Claim);
  AdsManager::onRewardedWatched.Raise(RewardedAdType::Hint);
  EXPECT_EQ(PlayerPrefsManager::PlayerHintCount(), hints + 1);
  app.RunFor(2);
  AdsManager::onRewardedWatched.Raise(RewardedAdType::Claim);
  EXPECT_EQ(PlayerPrefsManager::PlayerHintCount(), hints + 1) << "the page's claim has been taken";
  EXPECT_FALSE(FindPressable("Claim")) << "a video would be shown for nothing";

  Click("ClaimPage/Safe/Buttons/Next");
  RunUntilLevelStarts();
  Win();
  ASSERT_TRUE(app.RunUntil([] { return static_cast<bool>(FindPressable("Claim")); }, 10))
      << "the next page has a claim of its own";
  AdsManager::onRewardedWatched.Raise(RewardedAdType::Claim);
  EXPECT_EQ(PlayerPrefsManager::PlayerHintCount(), hints + 2);
}

// Whichever of the page's two ways of claiming comes first, the other grants nothing more.
TEST_F(EndPagesTest, ThePagesClaimIsTakenOnceByEitherButtonInEitherOrder) {
  for (const bool freeFirst : {true, false}) {
    SCOPED_TRACE(freeFirst ? "free, then a watched video" : "a watched video, then free");
    StartAt(1, [](NimbrelRemoteEntries& entries) {
      entries.showNextButton = entries.showMap = entries.showSpecialLevelsAndroid = false;
      entries.showClaimPage = true;
    });
    PlayerPrefsManager::SetLatestLevel(1);
    Win();
    ASSERT_TRUE(app.RunUntil([] { return static_cast<bool>(FindPressable("ClaimFree")); }, 10));
    // Starting from 3 tells the two ways apart: the free claim leaves the count at 1, while a
    // watched video adds one to make 4.
    PlayerPrefsManager::SetPlayerHintCount(3);
    if (freeFirst) {
      Click("ClaimFree");
    } else {
      AdsManager::onRewardedWatched.Raise(RewardedAdType::Claim);
    }
    const int granted = PlayerPrefsManager::PlayerHintCount();
    EXPECT_EQ(granted, freeFirst ? 1 : 4);
    app.RunFor(3);
    if (freeFirst) {
      AdsManager::onRewardedWatched.Raise(RewardedAdType::Claim);
    } else {
      EXPECT_FALSE(FindPressable("ClaimFree")) << "a second claim is offered";
      // The button can no longer be pressed, so its handler is called directly to show that it
      // refuses a second claim by itself.
      ClaimPageUIManager::Instance()->OnLevel1ClaimClicked();
    }
    EXPECT_EQ(PlayerPrefsManager::PlayerHintCount(), granted);
  }
}

TEST_F(EndPagesTest, ANotebookHintIsWrittenInOneOrTwoLines) {
  struct Case {
    std::string hint;
    std::vector<std::string> lines;
    std::string written;
  };
  // A space parts lines, and an underscore stands for a space within one. A hint of a single line
  // gives no lines at all and is rewritten in place instead, while a hint of several is left as it
  // was.
  const std::vector<Case> cases = {
      {"Mind_the floor_below", {"Mind the", "floor below"}, "Mind_the floor_below"},
      {"Just_add_water", {}, "Just add water"},
      {"one two_x three", {"one", "two x", "three"}, "one two_x three"},
  };
  for (const Case& c : cases) {
    std::string hint = c.hint;
    EXPECT_EQ(NoteBookController::SplitHint(hint), c.lines) << c.hint;
    EXPECT_EQ(hint, c.written) << "a hint of one line is written whole";
  }
}

TEST_F(EndPagesTest, TheNotebookWritesTheLevelsHintAndThenLeavesTheLevelToThePlayer) {
  StartAt(2, [](NimbrelRemoteEntries& entries) { entries.showNotebook = true; });
  const Typewriter& lower = *Scenes::FindObject("Hud/Notebook/Lines/Lower", Search::All)->Get<Typewriter>();
  ASSERT_TRUE(app.RunUntil([&lower] { return lower.IsTyping(); }, 3))
      << "the second line comes after the first";
  EXPECT_TRUE(ShowsText("Piece of cake."));
  EXPECT_EQ(lower.Text()->GetText(), "Mind the floor!");
  // The notebook button stays out of reach while the book is writing and comes back once the book
  // has closed by itself.
  EXPECT_FALSE(FindPressable("Hud/Safe/TopBar/Notebook"));
  ASSERT_TRUE(app.RunUntil([] { return static_cast<bool>(FindPressable("Hud/Safe/TopBar/Notebook")); }, 5));
  EXPECT_FALSE(IsShown("Hud/Notebook/Book"));

  Click("Hud/Safe/TopBar/Notebook");
  app.RunFor(0.5);
  EXPECT_TRUE(IsShown("Hud/Notebook/Book"));
  EXPECT_TRUE(ShowsText("Mind the floor!")) << "the hint is still written";
  Click("Exit");
  app.RunFor(1);
  EXPECT_FALSE(IsShown("Hud/Notebook/Book"));

  FollowTip();
  EXPECT_FALSE(FindPressable("Hud/Safe/TopBar/Notebook")) << "the level is locked for the move";
}

TEST_F(EndPagesTest, SkippingTheNotebookCompletesItsLinesAndClosesItEvenWhileTimeStands) {
  StartAt(2, [](NimbrelRemoteEntries& entries) {
    entries.showNotebook = true;
    // A hint without a space makes one line, which is typed by Middle; the second line of a hint
    // of two is typed by Lower.
    entries.leveldatas = {{.level = 3, .notebookHint = "Slippery_when_wet"}};
  });
  const Typewriter& middle = *Scenes::FindObject("Hud/Notebook/Lines/Middle", Search::All)->Get<Typewriter>();
  ASSERT_TRUE(app.RunUntil([&middle] { return middle.IsTyping(); }, 3));
  // Pressed in the middle of the line, Exit writes out the rest at once.
  Click("Exit");
  EXPECT_FALSE(middle.IsTyping());
  EXPECT_EQ(middle.Text()->GetText(), "Slippery when wet");
  // At scale 0 scaled time stands still, so the book can close only if its closing does not depend
  // on it. The scale is put back straight away because it is shared by whatever runs next.
  Time::SetScale(0);
  app.RunFor(1);
  Time::SetScale(1);
  EXPECT_FALSE(IsShown("Hud/Notebook/Book"));
}

TEST_F(EndPagesTest, TheNotebookWaitsForTheDailyRewardAndTheFirstLevelsFreeTipWaitsForTheNotebook) {
  StartAt(0, [](NimbrelRemoteEntries& entries) { entries.showNotebook = true; });
  // Raising the event stands in for the daily reward panel opening; the two seconds show that
  // neither the notebook nor the tip comes up behind it.
  EventManager::dailyRewardPanelState.Raise(true);
  app.RunFor(2);
  EXPECT_FALSE(IsShown("Hud/Notebook/Book"));
  EXPECT_FALSE(IsShown("Hints/Hand"));

  EventManager::dailyRewardPanelState.Raise(false);
  app.RunFor(0.5);
  EXPECT_TRUE(IsShown("Hud/Notebook/Book"));
  EXPECT_FALSE(IsShown("Hints/Hand"));
  // The two take turns: first the book, and the hand only after it has closed.
  ASSERT_TRUE(app.RunUntil([] { return IsShown("Hints/Hand"); }, 6)) << "the free tip follows the notebook";
  EXPECT_FALSE(IsShown("Hud/Notebook/Book"));
}

TEST_F(EndPagesTest, TheCoffinsMessageBelongsToTheBlockBeingFinished) {
  // The same record as the map shows for that coffin, which goes by the level's number: the first for the
  // first block, and on past the end of the order, where the levels come round again but the numbers go on.
  for (const int currentLevel : {9, 29, 49, 59, 129, 249, 259}) {
    SCOPED_TRACE(fmt::format("the end page of level {}", currentLevel + 1));
    StartAt(currentLevel, [](NimbrelRemoteEntries& entries) {
      entries.tenLevelsCoffinMessageData.clear();
      for (int level = 10; level <= 250; level += 10)
        entries.tenLevelsCoffinMessageData.push_back(
            {.level = level, .title = fmt::format("Coffin {}", level)});
    });
    const Ref<SceneObject> message = Scenes::FindObject("Hud/CoffinMessage", Search::All);
    // Switching the object on fills in its texts, so no win is needed to read them.
    message->SetActive(true);
    // Past the map's last coffin, at 250, the records begin again.
    EXPECT_EQ(message->FindChild("Panel/ImageAndText/Title")->Get<UiText>()->GetText(),
              fmt::format("Coffin {}", (currentLevel % 250) + 1));
  }

  StartAt(19, [](NimbrelRemoteEntries& entries) {
    // The first coffin's record is blank, and the second one, for level 20, is what place 19 must
    // show.
    entries.tenLevelsCoffinMessageData = {{},
                                          {.level = 20, .title = "Full", .imageNo = 99, .text = "Well done"}};
  });
  const Ref<SceneObject> message = Scenes::FindObject("Hud/CoffinMessage", Search::All);
  const Ref<UiImage> picture = message->FindChild("Panel/ImageAndText/Picture")->Get<UiImage>();
  const Image before = picture->image;
  message->SetActive(true);
  // The texts are filled in while their panel is still hidden, and FindChild reaches them there.
  EXPECT_FALSE(IsShown("Hud/CoffinMessage/Panel/ImageAndText")) << "content shows it";
  EXPECT_EQ(message->FindChild("Panel/ImageAndText/Title")->Get<UiText>()->GetText(), "Full");
  EXPECT_EQ(message->FindChild("Panel/ImageAndText/Text")->Get<UiText>()->GetText(), "Well done");
  EXPECT_EQ(picture->image, before) << "there is no picture 99";
}

// A shorter list than the map has coffins leaves the later coffins without a message on the map, and so on
// their end pages too. Past the map's last coffin, where only the end page has one, the records go round.
TEST_F(EndPagesTest, ACoffinSaysOnItsEndPageWhatItSaysOnTheMap) {
  struct Case {
    int records;
    int currentLevel;
    std::string title;
  };
  // A coffin's index is currentLevel / 10. Up to index 24 a missing record means no message: place
  // 109 has index 10, and 10 records end at 9. From index 25 on, the index wraps by the number of
  // records: 259 gives 25 % 10 = 5, Coffin 60, as does 359 with 35 % 10, while 30 records still
  // hold index 25, Coffin 260.
  for (const Case& each : {Case{1, 9, "Coffin 10"}, Case{1, 19, ""}, Case{10, 99, "Coffin 100"},
                           Case{10, 109, ""}, Case{10, 249, ""}, Case{10, 259, "Coffin 60"},
                           Case{10, 359, "Coffin 60"}, Case{30, 259, "Coffin 260"}}) {
    SCOPED_TRACE(fmt::format("{} records, the end page of level {}", each.records, each.currentLevel + 1));
    StartAt(each.currentLevel, [&each](NimbrelRemoteEntries& entries) {
      entries.tenLevelsCoffinMessageData.clear();
      for (int level = 10; level <= 10 * each.records; level += 10)
        entries.tenLevelsCoffinMessageData.push_back(
            {.level = level, .title = fmt::format("Coffin {}", level), .text = "Words"});
    });
    const Ref<SceneObject> message = Scenes::FindObject("Hud/CoffinMessage", Search::All);
    message->SetActive(true);
    EXPECT_EQ(message->FindChild("Panel/ImageAndText/Title")->Get<UiText>()->GetText(), each.title);
    EXPECT_EQ(message->FindChild("Panel/ImageAndText/Text")->Get<UiText>()->GetText(),
              each.title.empty() ? "" : "Words");
  }
}

}  // namespace
}  // namespace morvane::game
