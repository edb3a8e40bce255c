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

  // Makes launches those of a player who has come that far, in an order of five levels, with the end page and
  // the soul bar that ship.
  void ResumeAt(int position);

  // Claims the errors with which the SDK's modules report that there is no network.
  void ExpectOfflineErrors();

  // Ships a content file for this test that differs from the game's own, or from this test's earlier edit,
  // by one replaced text, which that file must hold.
  void EditContent(const std::string& file, std::string_view original, std::string_view replacement) const;

  // What remote configuration answers from the next launch on, as a JSON object.
  void ServeRemoteValues(std::string_view json) const;

  // The journal's lines for one of a service's events, over all launches.
  std::vector<std::string> Journal(std::string_view service, std::string_view event) const;

  ScriptedIo io;
  playtest::Player player{app};
};

}  // namespace morvane::game
