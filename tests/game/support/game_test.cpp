#include "tests/game/support/game_test.h"

#include "app/setup.h"

namespace morvane::game {

GameTest::GameTest() : AppTest(app::MakeSetup({})) {
  app.setup.backends.insert(app.setup.backends.begin(), io.Installer());
}

void GameTest::AtLaunch(std::function<void()> prepare) {
  app.setup.hooks.push_back({LoadStage::AfterFirstScene, std::move(prepare)});
}

Ref<LevelController> GameTest::LaunchToLevel() {
  app.Launch();
  return player.ReachLevel();
}

}  // namespace morvane::game
