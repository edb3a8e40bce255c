#pragma once

#include "engine/io/scripted_io.h"
#include "tests/support/app_test.h"
#include "tools/player/player.h"

namespace morvane::game {

// The whole game as it ships, from its start-up on, with a player in front of it and a scripted outside
// world.
class GameTest : public AppTest {
 protected:
  GameTest();

  // Runs at each launch, when the first scene has woken and nothing has started: the moment to set saved
  // state, remote entries and the scripts of stand-ins.
  void AtLaunch(std::function<void()> prepare);

  // Launches, and waits for a level to be in view.
  Ref<LevelController> LaunchToLevel();

  ScriptedIo io;
  playtest::Player player{app};
};

}  // namespace morvane::game
