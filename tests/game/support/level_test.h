#pragma once

#include <string>
#include <string_view>

#include "engine/input/input_event.h"
#include "game/level_play/runtime/level_controller.h"
#include "tests/sdk/support/sdk_test.h"

namespace morvane::game {

// The game scene with a level in it, reached without the start-up and played by touches. Objects are named by
// their paths in the level.
class LevelTest : public sdk::SdkTest {
 protected:
  static constexpr FingerId kFinger = 1;

  LevelTest();

  // Launches, and starts the level at the saved place in the order.
  void StartGame();

  // These start a level as the only one there is. The YAML is what it adds to `levels/base`.
  void StartLevel(std::string_view yaml);
  void StartShippedLevel(const std::string& document);

  // Launches as far as the managers, so that a test can change them or the saved state before `EnterGame`.
  void LaunchManagers();
  void EnterGame();

  static LevelController& Level();
  static SceneObject& At(std::string_view path);
  template <class T>
  static T& Get(std::string_view path) {
    return *At(path).Get<T>();
  }

  // One finger's doings, a frame each, at points of the world.
  void Press(Vec2 point, FingerId finger = kFinger);
  void MoveTo(Vec2 point, FingerId finger = kFinger);
  void Lift(FingerId finger = kFinger);

  // The middle of the object's collider, or else its origin.
  static Vec2 PlaceOf(std::string_view path);

  void Tap(std::string_view item);
  void Drag(std::string_view item, Vec2 to);
  void Drag(std::string_view item, std::string_view to) { Drag(item, PlaceOf(to)); }
  void Swipe(std::string_view item, float pixelsUp = -20);

  // Makes the move that the current tip shows.
  void FollowTip();

  // Waits for the button to be within reach, and taps it.
  void Click(std::string_view button);

  bool IsWon() const { return winCount > 0; }
  bool RunUntilWon(double limitSeconds = 20);
  void RunUntilLevelStarts();

  int winCount = 0;  // Since the level started.
  int levelsStarted = 0;

 private:
  void TapAt(Vec2 point);
  void DragBetween(Vec2 from, Vec2 to);
  void SwipeAt(Vec2 point, float pixelsUp);
};

}  // namespace morvane::game
