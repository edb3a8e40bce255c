#pragma once

namespace morvane::game {

// The game's own page of the debug console: it moves the saved level, unlocks levels, gives or takes hints,
// switches the level list and tries the rate prompt, the promotion card and the map.
class DebugOptions {
 public:
  // Lists one set of options in the console, for the rest of the run.
  static void AddToConsole();

  void ChangeLastPlayedLevelNumber() const;
  void ChangeLastPlayedSpecialLevel() const;
  static void UnlockAllLevel();
  static void TestRateReview();
  static void OpenCrossPromo();
  static void CloseCrossPromo();
  static void JustNewLevels();
  static void GameLevels();
  static void Give1000Hint();
  static void DeleteAllHint();
  static void SeeMap();
  static void RestartGame();

  int SetToLevel = 1;
  int SetToSpecialLevel = 1;

 private:
  // Chooses the level list anew from the build's switches.
  static void SetLevelList(bool isTestBuild);
};

}  // namespace morvane::game
