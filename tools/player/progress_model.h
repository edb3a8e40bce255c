#pragma once

#include <string>

#include "engine/scene/headless_application.h"
#include "game/level_play/runtime/level_controller.h"
#include "tools/player/journal_counts.h"
#include "tools/player/popups.h"

namespace morvane::playtest {

// The progress that a player's wins must leave in the saved preferences, the journal and the log: one level a
// normal win and never through a special level, a special level counted only once it is won, one offer for
// each block of ten, one end page and one interstitial check for each page shown. It takes the saved state of
// the launch that it starts on, so a campaign may go on where an earlier one stopped. The journal is held to
// it for the levels whose show it heard of: not offline, without consent or once the game has been completed.
// It counts the journal's lines as they are written, so that the journal being full and set aside changes
// nothing.
//
//   app.Launch();
//   ProgressModel model(app);  // Before the first level is shown.
//   model.BeforeWin(*player.ReachLevel());
//   player.WinLevel();
//   player.GoOn();
//   model.AfterWin(OfferAnswer::Accept);  // Throws `PlayFailure` at the first mismatch.
class ProgressModel {
 public:
  explicit ProgressModel(HeadlessApplication& app);

  // As the player sets out to win the level on show.
  void BeforeWin(const game::LevelController& level);

  // Once the game has led on from the won level, with the player's answer to an offer that came.
  void AfterWin(OfferAnswer answer);
  void AfterWin(bool acceptedOffer) { AfterWin(acceptedOffer ? OfferAnswer::Accept : OfferAnswer::Decline); }

  // Whether the level on show ends a block of ten, so that winning it brings the offer.
  static bool BringsOffer(const game::LevelController& level);

  // The offers that came since the model was made.
  int Offers() const { return offers; }

 private:
  struct Counts {
    int currentLevel = 0;
    int latestLevel = 0;
    int finishedSpecialLevels = 0;
    int playPresses = 0;  // On the offer, whether the level or its video came of it.
    int noThanksPresses = 0;
    int levelsShown = 0;
    int levelsCompleted = 0;
    int pagesLeft = 0;  // The map and claim pages report leaving.
    int interstitialChecks = 0;
  };

  // The journal and the log since the model was made, and the saved preferences.
  Counts Found();

  HeadlessApplication& app;
  JournalCounts journal;
  Counts baseline;
  Counts expected;
  std::string level;
  bool isSpecial = false;
  bool bringsOffer = false;
  bool journalHears = false;
  int levelsShown = 0;
  int offers = 0;
};

}  // namespace morvane::playtest
