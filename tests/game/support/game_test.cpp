/*
 * Sets up the whole game for a test and gives it ways to shape a launch and read its traces. The
 * constructor puts the scripted devices into the setup, hooks and files then prepare saved state,
 * remote values and content, and `LaunchToLevel` starts the game and hands over to the player.
 * What is prepared takes effect at the next launch. Hooks stay registered, so they run again at
 * later launches of the same test.
 */
#include "tests/game/support/game_test.h"

#include "app/setup.h"
#include "engine/core/text.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "game/shell/boot/game_data_manager.h"
#include "platform/journal/journal_entry.h"
#include "platform/remote_values/remote_config_file.h"
#include "platform/time_server/local_time_server.h"

namespace morvane::game {

GameTest::GameTest() : AppTest(app::MakeSetup({})) {
  io.network->udpServer = platform::AnswerAsTimeServer;
  // Goes to the front of the list, so that backends which a test appends come after these.
  app.setup.backends.insert(app.setup.backends.begin(), io.Installer());
}

void GameTest::AtLaunch(std::function<void()> prepare) {
  app.setup.hooks.push_back({LoadStage::AfterFirstScene, std::move(prepare)});
}

Ref<LevelController> GameTest::LaunchToLevel() {
  app.Launch();
  return player.ReachLevel();
}

void GameTest::ResumeAt(int position) {
  AtLaunch([position] {
    NimbrelRemoteEntries& entries = GameDataManager::Entries();
    // Both orders get the same list, so it makes no difference whether the shuffled one is in use.
    // Position 1, for example, is level 9 either way.
    entries.orderedLevels = entries.shuffledOrderedLevels = LevelOrder{3, 9, 10, 15, 16};
    entries.allLevelOrders.clear();
    entries.showNotebook = entries.showCrossPromo = false;
    // Hooks run at each launch, but the position is set only on a first start. Otherwise a second
    // launch would throw away the progress that the test has made.
    if (PlayerPrefsManager::IsFirstTime()) PlayerPrefsManager::SetCurrentLevel(position);
  });
}

void GameTest::ExpectOfflineErrors() {
  // This message must have appeared at least once. The ones below are taken if present, and their
  // number is not checked.
  EXPECT_GT(app.Logged().Take("App is offline"), 0);
  for (const char* error :
       {"NoInternet", "No internet", "Initialization failed", "TCString is null or empty"}) {
    app.Logged().Take(error);
  }
}

void GameTest::EditContent(const std::string& file, std::string_view original,
                           std::string_view replacement) const {
  std::optional<std::string> earlier = ReadFile(content.Path() / file);
  // An earlier edit is preferred to the shipped file, so several edits of one file add up. A file
  // found in neither place counts as empty text, which then fails the search below.
  std::string text = earlier ? *earlier : ReadFile(AppSetup::ShippedContent().front() / file).value_or("");
  const std::size_t at = text.find(original);
  if (at == std::string::npos) throw std::runtime_error(fmt::format("{} does not hold {}", file, original));
  // Replaces the first occurrence only, so the original text should be long enough to be unique.
  text.replace(at, original.size(), replacement);
  WriteContent(file, text);
}

void GameTest::ServeRemoteValues(std::string_view json) const {
  data.Write(platform::kRemoteConfigFileName, json);
}

std::vector<std::string> GameTest::Journal(std::string_view service, std::string_view event) const {
  const std::string text = ReadFile(data.Path() / platform::JournalEntry::kFileName).value_or("");
  // Matches the raw text of a line, so it depends on the service and event standing side by side
  // in this order, without spaces.
  const std::string wanted = fmt::format(R"("service":"{}","event":"{}")", service, event);
  std::vector<std::string> lines;
  for (const std::string_view line : Split(text, '\n')) {
    // The pieces are views into the local text, so matching lines are copied before it goes away.
    if (line.find(wanted) != line.npos) lines.emplace_back(line);
  }
  return lines;
}

}  // namespace morvane::game
