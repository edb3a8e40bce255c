/*
 * Predicts what each win does to the saved progress, the journal and the log, and throws at the
 * first difference from what the game did. `BeforeWin` has to come before each `AfterWin`, because
 * it notes the state that the win itself changes: the level number, whether an offer is due and
 * whether the journal is being written. `AfterWin` moves the expectations on by that and by the
 * answer to the offer, then compares. The expectations add up over wins, so a win that is not
 * reported here makes a later comparison fail.
 */
#include "tools/player/progress_model.h"

#include <algorithm>
#include <utility>

#include "engine/core/app_info.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "game/shell/boot/game_data_manager.h"
#include "platform/journal/journal_entry.h"
#include "tools/player/play_failure.h"

namespace morvane::playtest {
namespace {

using game::PlayerPrefsManager;

constexpr int kLevelsInBlock = 10;

// Written by the ad placement each time that a page asks whether an interstitial is due.
constexpr std::string_view kInterstitialCheck = "??????Interstitial check";

}  // namespace

ProgressModel::ProgressModel(HeadlessApplication& app)
    : app(app), journal(AppInfo::Current().dataFolder / platform::JournalEntry::kFileName, "firebase") {
  baseline = Found();
  levelsShown = baseline.levelsShown;
  // Saved values start from what was found and are compared as they are. The counts left out here
  // are compared as growth since the baseline.
  expected = {.currentLevel = baseline.currentLevel,
              .latestLevel = baseline.latestLevel,
              .finishedSpecialLevels = baseline.finishedSpecialLevels};
}

bool ProgressModel::BringsOffer(const game::LevelController& level) {
  // True at level numbers that end in 9: 19 % 10 is 9, 20 % 10 is 0. It reads the current number,
  // so it must be asked before the win moves it.
  return !level.IsSpecial() && game::GameDataManager::Entries().showSpecialLevelsAndroid &&
         PlayerPrefsManager::CurrentLevel() % kLevelsInBlock == kLevelsInBlock - 1;
}

void ProgressModel::BeforeWin(const game::LevelController& won) {
  level = fmt::format("{} at {}", won.Self().Name(), PlayerPrefsManager::CurrentLevel());
  isSpecial = won.IsSpecial();
  bringsOffer = BringsOffer(won);
  const int shown = Found().levelsShown;
  // The journal counts as hearing when a new "LevelShow" has arrived since the last win: 5 after 4
  // does, 5 after 5 does not, and then no journal event is expected of this win. The exchange
  // keeps the new count either way.
  journalHears = shown > std::exchange(levelsShown, shown);
}

void ProgressModel::AfterWin(OfferAnswer answer) {
  // An accepted offer stands in for the end page: the special level's own next covers the normal level.
  const bool showsPage = !bringsOffer || answer != OfferAnswer::Accept;
  offers += bringsOffer ? 1 : 0;
  if (journalHears) {
    ++expected.levelsCompleted;
    if (bringsOffer) {
      // A video closed early adds to both counts, since Play is pressed first and No thanks after
      // it. The other two answers add to one each.
      expected.playPresses += answer != OfferAnswer::Decline ? 1 : 0;
      expected.noThanksPresses += answer != OfferAnswer::Accept ? 1 : 0;
    }
    expected.pagesLeft += showsPage && !game::GameDataManager::Entries().showNextButton ? 1 : 0;
  }
  // With an accepted offer at level 19 the number stays 19. The special level brings no offer
  // itself, so its win moves the number to 20, once for both. The interstitial check is read from
  // the log, so it is expected even when the journal hears nothing.
  if (showsPage) {
    ++expected.currentLevel;
    ++expected.interstitialChecks;
  }
  expected.finishedSpecialLevels += isSpecial ? 1 : 0;
  // Winning an earlier level again leaves this alone: a current level going from 5 to 6 keeps a
  // latest level of 12.
  expected.latestLevel = std::max(expected.latestLevel, expected.currentLevel);

  const Counts found = Found();
  const auto hold = [this](std::string_view what, int value, int wanted) {
    if (value != wanted)
      throw PlayFailure("After {}: {} is {}, the model expects {}", level, what, value, wanted);
  };
  hold("\"CurrentLevel\"", found.currentLevel, expected.currentLevel);
  hold("\"LatestLevel\"", found.latestLevel, expected.latestLevel);
  hold("\"FinishedSpecialLevelCount\"", found.finishedSpecialLevels, expected.finishedSpecialLevels);
  hold("the count of Play presses on the offer of a special level", found.playPresses - baseline.playPresses,
       expected.playPresses);
  hold("the count of No thanks presses on the offer of a special level",
       found.noThanksPresses - baseline.noThanksPresses, expected.noThanksPresses);
  hold("the count of levels completed", found.levelsCompleted - baseline.levelsCompleted,
       expected.levelsCompleted);
  hold("the count of pages left by their next", found.pagesLeft - baseline.pagesLeft, expected.pagesLeft);
  hold("the count of interstitial checks", found.interstitialChecks - baseline.interstitialChecks,
       expected.interstitialChecks);
}

ProgressModel::Counts ProgressModel::Found() {
  // Has to come first: `Of` answers only from lines already read. It throws when lines of the
  // journal were lost.
  journal.Look();
  return {.currentLevel = PlayerPrefsManager::CurrentLevel(),
          .latestLevel = PlayerPrefsManager::LatestLevel(),
          .finishedSpecialLevels = PlayerPrefsManager::FinishedSpecialLevelCount(),
          .playPresses = journal.Of("SpecialLevelPlayButtonPressed"),
          .noThanksPresses = journal.Of("SpecialLevelExitButtonPressed"),
          .levelsShown = journal.Of("LevelShow"),
          .levelsCompleted = journal.Of("LevelComplete"),
          .pagesLeft = journal.Of("ClaimNext"),
          .interstitialChecks = app.Logged().Count(kInterstitialCheck)};
}

}  // namespace morvane::playtest
