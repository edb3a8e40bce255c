#include "tools/playtest/campaign.h"

#include "engine/scene/headless_application.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "game/shell/boot/game_data_manager.h"
#include "tools/player/player.h"
#include "tools/player/progress_model.h"
#include "tools/playtest/level_files.h"
#include "tools/playtest/tally.h"

namespace morvane::playtest {
namespace {

using game::PlayerPrefsManager;

void ChoosePage(EndPageKind page) {
  game::NimbrelRemoteEntries& entries = game::GameDataManager::Entries();
  entries.showNextButton = page == EndPageKind::Next;
  entries.showMap = page == EndPageKind::Map;
  entries.showClaimPage = page == EndPageKind::Claim;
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
  constexpr int kCalmFrames = 30;
  for (int calm = 0; calm < kCalmFrames; ++calm) {
    if (!answered()) {
      app.WaitFor(answered);
      calm = 0;
    }
    app.Step();
  }
}

bool Accepts(SpecialAnswer answer) {
  constexpr int kLevelsInBlock = 10;
  if (answer != SpecialAnswer::Alternate) return answer == SpecialAnswer::Accept;
  return PlayerPrefsManager::CurrentLevel() / kLevelsInBlock % 2 == 0;
}

}  // namespace

int Campaign(AppSetup setup, const CampaignOptions& options) {
  setup.hooks.push_back({LoadStage::AfterFirstScene, [page = options.page] { ChoosePage(page); }});
  HeadlessApplication app(std::move(setup));
  Player player(app);
  player.answers.acceptsConsent = options.acceptsConsent;

  Tally tally;
  try {
    app.Launch();
    ProgressModel model(app);
    for (int won = 0; won < options.levels;) {
      const Ref<game::LevelController> level = player.ReachLevel();
      const std::string name = Describe(*level);
      const bool isSpecial = level->IsSpecial();
      player.answers.playsSpecialLevels = Accepts(options.special);
      model.BeforeWin(*level);
      player.WinLevel();
      player.GoOn();
      model.AfterWin(player.answers.playsSpecialLevels);
      won += isSpecial ? 0 : 1;
      tally.Add(true);
      fmt::print("ok    {}\n", name);
    }
    if (options.webAnswered) StayWhileAnswersCome(app, options.webAnswered);
    app.Quit();
  } catch (const std::exception& error) {
    tally.Add(false);
    fmt::print("FAIL  {}\n", error.what());
  }
  PrintErrors(app.Logged());
  return tally.Conclude();
}

}  // namespace morvane::playtest
