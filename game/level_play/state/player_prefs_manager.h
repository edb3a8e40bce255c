#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace morvane::game {

// The player's saved state. An absent value reads as 0, false or the empty text. Times are the local time as
// `DateTime::ToString` writes it; one that `DateTime::Parse` refuses counts as absent.
class PlayerPrefsManager {
 public:
  // Raised by every write of their setting, also of the value that it has.
  static inline StaticEvent<> OnMuteSettingChanged;
  static inline StaticEvent<> OnBGMuteSettingChanged;

  // Raised by a change only.
  static inline StaticEvent<> OnPlayerHintCountChanged;
  static inline StaticEvent<> OnLanguageChanged;

  // True until it has been set once, to whatever value.
  static bool IsFirstTime();
  static void SetIsFirstTime(bool value);

  // The place in the level order of the level to play next. It counts on past the order's end.
  static int CurrentLevel();
  static void SetCurrentLevel(int value);

  // The highest `CurrentLevel` so far. It never falls.
  static int LatestLevel();
  static void SetLatestLevel(int value);

  static int LastReplayedLevel();
  static void SetLastReplayedLevel(int value);

  // The level order has been played through once.
  static bool IsGameCompleted();
  static void SetIsGameCompleted(bool value);

  // Also the place in the special order of the next special level.
  static int FinishedSpecialLevelCount();
  static void SetFinishedSpecialLevelCount(int value);

  // While this is false, a launch resumes with the special level.
  static bool IsLastSpecialLevelPlayedAndPassed();
  static void SetIsLastSpecialLevelPlayedAndPassed(bool value);

  static bool IsSpecialLevelPopUpActive();
  static void SetIsSpecialLevelPopUpActive(bool value);

  static bool IsLevelListShuffledBefore();
  static void SetIsLevelListShuffledBefore(bool value);

  // Where the next soul lands on the soul bar.
  static bool HasLastXPosProgressBarStick();
  static float LastXPosProgressBarStick();
  static void SetLastXPosProgressBarStick(float value);

  static int LastOpenedCoffinLevel();
  static void SetLastOpenedCoffinLevel(int value);

  // The map moves its indicator on to the next level when it opens.
  static bool ShowIndicator();
  static void SetShowIndicator(bool value);

  static int PlayerHintCount();
  static void SetPlayerHintCount(int value);

  static int PlayerHintCountBeforeDaily5HintGiven();
  static void SetPlayerHintCountBeforeDaily5HintGiven(int value);

  static std::string Daily5HintsLastGivenDay();
  static void SetDaily5HintsLastGivenDay(std::string_view value);

  static int LastOpenedRewardPanel();
  static void SetLastOpenedRewardPanel(int value);

  static int ShowedCrossPromoCount();
  static void SetShowedCrossPromoCount(int value);

  // How many start-ups have been completed.
  static int SessionCount();
  static void SetSessionCount(int value);

  static std::string GameFirstOpenTime();
  static void SetGameFirstOpenTime(std::string_view value);

  static std::string GameLastClosedTime();
  static void SetGameLastClosedTime(std::string_view value);

  // A language code, such as "en".
  static std::string SelectedLanguageKey();
  static void SetSelectedLanguageKey(std::string_view value);

  static bool IsAudioMuted();
  static void SetIsAudioMuted(bool value);

  static bool IsBGAudioMuted();
  static void SetIsBGAudioMuted(bool value);

  static bool IsVibrationDisabled();
  static void SetIsVibrationDisabled(bool value);

  // Any other value, by its key.
  static int GetIntPlayerData(std::string_view key);
  static float GetFloatPlayerData(std::string_view key);
  static std::string GetStringPlayerData(std::string_view key);
  static void SaveIntPlayerData(std::string_view key, int value);
  static void SaveFloatPlayerData(std::string_view key, float value);
  static void SaveStringPlayerData(std::string_view key, std::string_view value);
  static void DeletePlayerPrefKey(std::string_view key);
};

}  // namespace morvane::game
