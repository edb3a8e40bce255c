/*
 * Plays the whole game through a simulated player, level after level, and turns the outcome into
 * an exit status. Campaign hooks its settings into the loading of the game, then repeats one
 * round: reach a level, note what it is, choose an answer to a special offer, win, go on.
 * ProgressModel is called on both sides of each win, so that it can compare the progress before
 * and after. The first exception ends the run as one failure, and the errors in the log are
 * printed either way.
 */
#include "tools/playtest/campaign.h"

#include "engine/scene/headless_application.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "game/shell/boot/game_data_manager.h"
#include "sdk/ads/kestrane.h"
#include "sdk/privacy_analytics_config/remote_config/nimbrel.h"
#include "tools/player/player.h"
#include "tools/player/progress_model.h"
#include "tools/playtest/level_files.h"
#include "tools/playtest/tally.h"

namespace morvane::playtest {
namespace {

using game::PlayerPrefsManager;

// For a rewarded video to load, online.
constexpr double kLongestWaitForVideo = 60;

// Writes all three flags, so that exactly one is on whatever the entries held before.
void ChoosePage(EndPageKind page) {
  game::NimbrelRemoteEntries& entries = game::GameDataManager::Entries();
  entries.showNextButton = page == EndPageKind::Next;
  entries.showMap = page == EndPageKind::Map;
  entries.showClaimPage = page == EndPageKind::Claim;
}

std::string_view PageName(EndPageKind page) {
  switch (page) {
    case EndPageKind::Next: return "next";
    case EndPageKind::Map: return "map";
    case EndPageKind::Claim: return "claim";
  }
  return "?";
}

std::string Describe(const game::LevelController& level) {
  return fmt::format("{} at {}{}", level.Self().Name(), PlayerPrefsManager::CurrentLevel(),
                     PlayerPrefsManager::IsGameCompleted() ? " (shuffled)" : "");
}

void PrintErrors(const MemoryLog& log) {
  for (const LogEntry& entry : log.Errors()) fmt::print("        the log says: {}\n", ToString(entry));
}

// As a player who keeps the game open until what it fetches from this machine has come, however long that
// takes in real time.
void StayWhileAnswersCome(HeadlessApplication& app, const std::function<bool()>& answered) {
  // An answer may lead the game to ask for something more, so it is not enough that the condition
  // holds once. If it fails at frame 12, the count starts again after the wait.
  constexpr int kCalmFrames = 30;
  for (int calm = 0; calm < kCalmFrames; ++calm) {
    if (!answered()) {
      app.WaitFor(answered);
      calm = 0;
    }
    app.Step();
  }
}

// As the remote configuration would. The value that earlier launches on the folder cached replaces the one
// set before the configuration is bound, so it is set again once the configuration has settled.
void PutSpecialLevelsBehindAVideo() {
  const auto set = [] { game::GameDataManager::Entries().giveSpecialLevelsWithRewardedAdAndroid = true; };
  set();
  sdk::Nimbrel::WhenReady([set](sdk::InitializationResult) { set(); });
}

OfferAnswer AnswerInThisBlock(SpecialAnswer answer) {
  constexpr int kLevelsInBlock = 10;
  switch (answer) {
    case SpecialAnswer::Accept: return OfferAnswer::Accept;
    case SpecialAnswer::Decline: return OfferAnswer::Decline;
    case SpecialAnswer::Abort: return OfferAnswer::CloseVideoThenDecline;
    case SpecialAnswer::Alternate: break;
  }
  // Level 7 gives 7 / 10 = 0, which is even, so the offer is accepted; level 12 gives 1 and
  // declines; level 20 gives 2 and accepts again. The level is read before the win, while it is
  // still the one being played.
  return PlayerPrefsManager::CurrentLevel() / kLevelsInBlock % 2 == 0 ? OfferAnswer::Accept
                                                                      : OfferAnswer::Decline;
}

std::string_view Deed(OfferAnswer answer) {
  switch (answer) {
    case OfferAnswer::Accept: return "the offer accepted";
    case OfferAnswer::Decline: return "the offer declined";
    case OfferAnswer::CloseVideoThenDecline: return "Play on the offer, its video closed early and No thanks";
  }
  return "?";
}

// Wins the level on show, answers an offer that comes and goes on to the next level.
void WinAndGoOn(Player& player, const game::LevelController& level, OfferAnswer answer, EndPageKind page) {
  const bool bringsOffer = ProgressModel::BringsOffer(level);
  // Taken before the win, so that a failure message names the level that was won and not wherever
  // the progress stands afterwards.
  const std::string name = Describe(level);
  // Closing a video early needs one that has loaded, so the wait comes before the win that brings
  // the offer.
  if (bringsOffer && answer == OfferAnswer::CloseVideoThenDecline &&
      !player.WaitUntil([] { return sdk::Kestrane::RewardedVideo().IsLoaded(); }, kLongestWaitForVideo))
    throw PlayFailure("At {} no rewarded video had loaded in {} s for the offer to show", name,
                      kLongestWaitForVideo);
  player.WinLevel();
  try {
    if (bringsOffer && answer == OfferAnswer::CloseVideoThenDecline) player.CloseOfferVideoAndDecline();
    player.GoOn();
  } catch (const PlayFailure& failure) {
    // Wraps the failure with the level, the end page and the answer given, which the inner message
    // may lack. Other exceptions pass through unchanged.
    throw PlayFailure("Stuck after the win of {} on the {} page{}: {}", name, PageName(page),
                      bringsOffer ? fmt::format(", with {}", Deed(answer)) : "", failure.what());
  }
}

}  // namespace

int Campaign(AppSetup setup, const CampaignOptions& options) {
  // Closing the offer's video early needs a video.
  const bool byVideo = options.special == SpecialAnswer::Abort;
  // Added before the setup is moved into the application. The lambda copies the page and the flag,
  // so it does not depend on the options.
  setup.hooks.push_back({LoadStage::AfterFirstScene, [page = options.page, byVideo] {
                           ChoosePage(page);
                           if (byVideo) PutSpecialLevelsBehindAVideo();
                         }});
  HeadlessApplication app(std::move(setup));
  Player player(app);
  player.answers.acceptsConsent = options.acceptsConsent;

  Tally tally;
  try {
    app.Launch();
    ProgressModel model(app);
    // Special levels are played but not counted: asking for 10 levels with one special among them
    // takes 11 wins. That is why the loop header has no increment.
    for (int won = 0; won < options.levels;) {
      const Ref<game::LevelController> level = player.ReachLevel();
      // The name and the special flag are read while the level is still on show, for use after the
      // win has moved the game on.
      const std::string name = Describe(*level);
      const bool isSpecial = level->IsSpecial();
      const OfferAnswer answer = AnswerInThisBlock(options.special);
      player.answers.playsSpecialLevels = answer == OfferAnswer::Accept;
      model.BeforeWin(*level);
      WinAndGoOn(player, *level, answer, options.page);
      model.AfterWin(answer);
      won += isSpecial ? 0 : 1;
      tally.Add(true);
      fmt::print("ok    {}\n", name);
    }
    // An empty function means that there is nothing to wait for, and the game quits at once.
    if (options.webAnswered) StayWhileAnswersCome(app, options.webAnswered);
    app.Quit();
  } catch (const std::exception& error) {
    tally.Add(false);
    fmt::print("FAIL  {}\n", error.what());
  }
  // Logged errors are printed for the reader only; they do not change the tally or the exit
  // status.
  PrintErrors(app.Logged());
  return tally.Conclude();
}

}  // namespace morvane::playtest
