/*
 * Gives typed access to entries in Preferences, which holds all the state; the class itself has
 * only its events. Getters read the store on each call. Setters come in three kinds: plain writes,
 * writes that Change skips when the value is the same, and LatestLevel, which only rises. Where a
 * setter raises an event, it writes first, so that a listener reading the value back gets the new
 * one. The key strings are part of the saved data, and a renamed key would lose what players have
 * stored.
 */
#include "game/level_play/state/player_prefs_manager.h"

#include "engine/core/date_time.h"
#include "engine/core/preferences.h"

namespace morvane::game {
namespace {

// Stored games rely on this spelling.
constexpr std::string_view kLanguageKey = "key";

// Any number but 0 counts as true, though SetBool writes only 0 and 1.
bool GetBool(std::string_view key) {
  return Preferences::GetInt(key) != 0;
}

void SetBool(std::string_view key, bool value) {
  Preferences::SetInt(key, value ? 1 : 0);
}

// A time that was written in another form, or damaged, is as good as none.
std::string GetDateTime(std::string_view key) {
  // Parsing serves only as a test: the text is returned just as it was stored.
  std::string text = Preferences::GetString(key);
  return DateTime::Parse(text) ? text : std::string();
}

// A negative level is as unreadable as a text: it is taken from the copy when that one has a level.
int GetLevel(std::string_view key) {
  // The zeros are the default and the lowest value accepted, so a stored -3 is not returned as a
  // level.
  return Preferences::GetInt(key, 0, 0);
}

// These two write only a value that is new, and tell whether it was.
bool Change(std::string_view key, int value) {
  // An absent entry reads as 0, so changing it to 0 writes nothing, returns false and leaves the
  // key absent.
  if (Preferences::GetInt(key) == value) return false;
  Preferences::SetInt(key, value);
  return true;
}

bool Change(std::string_view key, std::string_view value) {
  if (Preferences::GetString(key) == value) return false;
  Preferences::SetString(key, value);
  return true;
}

}  // namespace

bool PlayerPrefsManager::IsFirstTime() {
  // Only the presence of the key counts, not its value. Deleting the key would make this true
  // again.
  return !Preferences::Has("IsFirstTime");
}

void PlayerPrefsManager::SetIsFirstTime(bool /*value*/) {
  // The argument is ignored because even a stored false would make the key present.
  SetBool("IsFirstTime", true);
}

int PlayerPrefsManager::CurrentLevel() {
  return GetLevel("CurrentLevel");
}

void PlayerPrefsManager::SetCurrentLevel(int value) {
  Preferences::SetInt("CurrentLevel", value);
  // Carries progress over to the highest level. With LatestLevel at 12, setting 5 moves only
  // CurrentLevel, while setting 13 moves both.
  SetLatestLevel(value);
}

int PlayerPrefsManager::LatestLevel() {
  return GetLevel("LatestLevel");
}

void PlayerPrefsManager::SetLatestLevel(int value) {
  if (value > LatestLevel()) Preferences::SetInt("LatestLevel", value);
}

int PlayerPrefsManager::LastReplayedLevel() {
  return GetLevel("LastReplayedLevel");
}

void PlayerPrefsManager::SetLastReplayedLevel(int value) {
  Preferences::SetInt("LastReplayedLevel", value);
}

bool PlayerPrefsManager::IsGameCompleted() {
  return GetBool("IsGameCompleted");
}

void PlayerPrefsManager::SetIsGameCompleted(bool value) {
  SetBool("IsGameCompleted", value);
}

int PlayerPrefsManager::FinishedSpecialLevelCount() {
  return GetLevel("FinishedSpecialLevelCount");
}

void PlayerPrefsManager::SetFinishedSpecialLevelCount(int value) {
  Preferences::SetInt("FinishedSpecialLevelCount", value);
}

bool PlayerPrefsManager::IsLastSpecialLevelPlayedAndPassed() {
  return GetBool("IsLastSpecialLevelPlayedAndPassed");
}

void PlayerPrefsManager::SetIsLastSpecialLevelPlayedAndPassed(bool value) {
  SetBool("IsLastSpecialLevelPlayedAndPassed", value);
}

bool PlayerPrefsManager::IsSpecialLevelPopUpActive() {
  return GetBool("IsSpecialLevelPopUpActive");
}

void PlayerPrefsManager::SetIsSpecialLevelPopUpActive(bool value) {
  SetBool("IsSpecialLevelPopUpActive", value);
}

bool PlayerPrefsManager::IsLevelListShuffledBefore() {
  return GetBool("IsLevelListShuffledBefore");
}

void PlayerPrefsManager::SetIsLevelListShuffledBefore(bool value) {
  SetBool("IsLevelListShuffledBefore", value);
}

bool PlayerPrefsManager::HasLastXPosProgressBarStick() {
  // A stored position of 0 reads the same as none at all, so callers need this to tell them apart.
  return Preferences::Has("LastXPosProgressBarStick");
}

float PlayerPrefsManager::LastXPosProgressBarStick() {
  return Preferences::GetFloat("LastXPosProgressBarStick");
}

void PlayerPrefsManager::SetLastXPosProgressBarStick(float value) {
  Preferences::SetFloat("LastXPosProgressBarStick", value);
}

int PlayerPrefsManager::LastOpenedCoffinLevel() {
  return GetLevel("LastOpenedCoffinLevel");
}

void PlayerPrefsManager::SetLastOpenedCoffinLevel(int value) {
  Preferences::SetInt("LastOpenedCoffinLevel", value);
}

bool PlayerPrefsManager::ShowIndicator() {
  return GetBool("ShowIndicator");
}

void PlayerPrefsManager::SetShowIndicator(bool value) {
  SetBool("ShowIndicator", value);
}

int PlayerPrefsManager::PlayerHintCount() {
  return Preferences::GetInt("PlayerHintCount");
}

void PlayerPrefsManager::SetPlayerHintCount(int value) {
  // Setting 3 over 3 raises nothing; setting 4 over 3 writes first and then raises once.
  if (Change("PlayerHintCount", value)) OnPlayerHintCountChanged.Raise();
}

int PlayerPrefsManager::PlayerHintCountBeforeDaily5HintGiven() {
  return Preferences::GetInt("PlayerHintCountBeforeDaily5HintGiven");
}

void PlayerPrefsManager::SetPlayerHintCountBeforeDaily5HintGiven(int value) {
  // The result is dropped because no event belongs to this value; Change merely saves a needless
  // write.
  Change("PlayerHintCountBeforeDaily5HintGiven", value);
}

std::string PlayerPrefsManager::Daily5HintsLastGivenDay() {
  return GetDateTime("Daily5HintsLastGivenDay");
}

void PlayerPrefsManager::SetDaily5HintsLastGivenDay(std::string_view value) {
  // Change compares with the raw stored text, not with what the getter returns. A damaged entry,
  // which reads as empty through the getter, is therefore still replaced by a new time.
  Change("Daily5HintsLastGivenDay", value);
}

int PlayerPrefsManager::LastOpenedRewardPanel() {
  return Preferences::GetInt("LastOpenedRewardPanel");
}

void PlayerPrefsManager::SetLastOpenedRewardPanel(int value) {
  Preferences::SetInt("LastOpenedRewardPanel", value);
}

int PlayerPrefsManager::ShowedCrossPromoCount() {
  return Preferences::GetInt("ShowedCrossPromoCount");
}

void PlayerPrefsManager::SetShowedCrossPromoCount(int value) {
  Preferences::SetInt("ShowedCrossPromoCount", value);
}

int PlayerPrefsManager::SessionCount() {
  return Preferences::GetInt("SessionCount");
}

void PlayerPrefsManager::SetSessionCount(int value) {
  Preferences::SetInt("SessionCount", value);
}

std::string PlayerPrefsManager::GameFirstOpenTime() {
  return GetDateTime("GameFirstOpenTime");
}

void PlayerPrefsManager::SetGameFirstOpenTime(std::string_view value) {
  Change("GameFirstOpenTime", value);
}

std::string PlayerPrefsManager::GameLastClosedTime() {
  return GetDateTime("GameLastClosedTime");
}

void PlayerPrefsManager::SetGameLastClosedTime(std::string_view value) {
  Change("GameLastClosedTime", value);
}

std::string PlayerPrefsManager::SelectedLanguageKey() {
  return Preferences::GetString(kLanguageKey);
}

void PlayerPrefsManager::SetSelectedLanguageKey(std::string_view value) {
  // Choosing the current language again is silent. So is setting an empty key when none has been
  // stored.
  if (Change(kLanguageKey, value)) OnLanguageChanged.Raise();
}

bool PlayerPrefsManager::IsAudioMuted() {
  return GetBool("IsAudioMuted");
}

void PlayerPrefsManager::SetIsAudioMuted(bool value) {
  SetBool("IsAudioMuted", value);
  // Must follow the write: SoundManager's handler calls IsAudioMuted, and would act on the old
  // setting if the order were reversed.
  OnMuteSettingChanged.Raise();
}

bool PlayerPrefsManager::IsBGAudioMuted() {
  return GetBool("IsBGAudioMuted");
}

void PlayerPrefsManager::SetIsBGAudioMuted(bool value) {
  SetBool("IsBGAudioMuted", value);
  // Raised for an unchanged value too. SoundManager copes with that, since its music is not
  // started again while it plays.
  OnBGMuteSettingChanged.Raise();
}

bool PlayerPrefsManager::IsVibrationDisabled() {
  return GetBool("IsVibrationDisabled");
}

void PlayerPrefsManager::SetIsVibrationDisabled(bool value) {
  // No event goes with this setting, so a change takes effect when IsVibrationDisabled is next
  // read.
  SetBool("IsVibrationDisabled", value);
}

int PlayerPrefsManager::GetIntPlayerData(std::string_view key) {
  return Preferences::GetInt(key);
}

float PlayerPrefsManager::GetFloatPlayerData(std::string_view key) {
  return Preferences::GetFloat(key);
}

std::string PlayerPrefsManager::GetStringPlayerData(std::string_view key) {
  return Preferences::GetString(key);
}

// The generic accessors share their keys with the named settings but skip their rules. Saving 20
// under "CurrentLevel" here would leave LatestLevel as it was, and saving "PlayerHintCount" would
// raise no event.
void PlayerPrefsManager::SaveIntPlayerData(std::string_view key, int value) {
  Preferences::SetInt(key, value);
}

void PlayerPrefsManager::SaveFloatPlayerData(std::string_view key, float value) {
  Preferences::SetFloat(key, value);
}

void PlayerPrefsManager::SaveStringPlayerData(std::string_view key, std::string_view value) {
  Preferences::SetString(key, value);
}

void PlayerPrefsManager::DeletePlayerPrefKey(std::string_view key) {
  // Afterwards the key reads as absent, which gives 0 or an empty text.
  Preferences::Delete(key);
}

}  // namespace morvane::game
