/*
 * Times how much longer the game takes to reach a playable level when its data folder holds a huge
 * remote table. All the launches go through one application and one folder, so their order
 * matters: a first one to settle the folder, one without the table, then two with it.
 */
#include "tools/playtest/bench_remote.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "engine/core/temp_folder.h"
#include "engine/scene/headless_application.h"
#include "game/level_play/runtime/level_controller.h"
#include "platform/remote_values/remote_config_file.h"
#include "tools/player/player.h"

namespace morvane::playtest {
namespace {

constexpr int kKeys = 1'500'000;
constexpr size_t kBytes = size_t{50} * 1000 * 1000;

// One object of that many keys and that size, each value padded alike.
std::string HostileTable() {
  // An entry gets 50,000,000 / 1,500,000 = 33 bytes, of which quotes, key, colon and comma take
  // 16, leaving 17 for the value. The whole text comes to 49,500,001 bytes, within what is
  // reserved.
  const size_t padding = kBytes / kKeys - fmt::formatted_size(R"("key{:07}":"",)", 0);
  std::string text = "{";
  text.reserve(kBytes + 2);
  for (int key = 0; key < kKeys; ++key)
    fmt::format_to(std::back_inserter(text), R"({}"key{:07}":"{}")", key ? "," : "", key,
                   std::string(padding, 'v'));
  return text + "}";
}

double SecondsToALevel(HeadlessApplication& app, Player& player) {
  const auto start = std::chrono::steady_clock::now();
  app.Launch();
  const Ref<game::LevelController> level = player.ReachLevel();
  player.WaitUntil([&level] { return level->isLevelInteractable; }, 30);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

double HostileRemoteConfigSeconds(const AppSetup& base) {
  const TempFolder data;
  AppSetup setup = base;
  setup.info.dataFolder = data.Path();
  HeadlessApplication app(std::move(setup));
  Player player(app);
  // The time of this launch is dropped, because it starts on an empty folder and the ones compared
  // do not.
  SecondsToALevel(app, player);
  const double plain = SecondsToALevel(app, player);

  data.Write(std::string(platform::kRemoteConfigFileName), HostileTable());
  const double hostile = std::max(SecondsToALevel(app, player), SecondsToALevel(app, player));
  app.Quit();
  return hostile - plain;
}

}  // namespace morvane::playtest
