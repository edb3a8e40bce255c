/*
 * Turns level events into calls on two analytics services, fetched at each send and skipped when
 * absent. The Firebase methods build their parameters from the level on show, or from saved
 * progress for the map, and meet in SendToFirebase. The Adjust methods build a name with
 * EventNames and meet in SendToAdjust, which lets through only names on the activeAdjustEventsList
 * asset. Both paths stop once the game is completed.
 */
#include "game/shell/analytics/analytics_manager.h"

#include <algorithm>

#include "game/level_play/runtime/level_initializer.h"
#include "game/level_play/runtime/level_manager.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "game/shell/analytics/event_names.h"
#include "sdk/privacy_analytics_config/analytics/adjust_analytics_interface.h"
#include "sdk/privacy_analytics_config/analytics/firebase_analytics_interface.h"
#include "sdk/privacy_analytics_config/analytics/sorvex.h"

namespace morvane::game {
namespace {

// Compared with a number that counts from 1, so levels 1 and 2 send no hint event.
constexpr int kFirstLevelWithHintEvents = 3;

using Parameter = sdk::EventParameters::value_type;

// From 1.
int64_t LevelNumber() {
  return int64_t{LevelManager::Instance()->currentLevelIndex} + 1;
}

// This is the index from 0, unlike LevelNumber: at index 4, Firebase gets a LevelOrder of "4"
// while the Adjust name starts with "level5".
Parameter LevelOrderParameter() {
  return {"LevelOrder", std::to_string(LevelManager::Instance()->currentLevelIndex)};
}

Parameter LevelIdParameter() {
  return {"LevelID", std::to_string(LevelManager::CurrentLevel()->levelID)};
}

// Every event has parameters of its own, which a send that is put off therefore still finds unchanged.
void SendToFirebase(const std::string& eventName, sdk::EventParameters firebaseParams,
                    const std::string& levelType) {
  if (PlayerPrefsManager::IsGameCompleted()) return;
  firebaseParams.emplace_back("LevelType", levelType);
  if (const auto firebase = sdk::Sorvex::GetService<sdk::IFirebaseAnalyticsService>()) {
    firebase->SendCustom(eventName, firebaseParams);
  }
}

// Looks for the count of ordered levels as text within the name: with 20 levels, "level20_start"
// contains "20" and is held back.
bool NamesLengthOfOrder(const std::string& eventName) {
  const size_t length = LevelInitializer::Instance()->activeOrderedLevels.size();
  return eventName.find(std::to_string(length)) != std::string::npos;
}

}  // namespace

void AnalyticsManager::Describe(Fields& fields) {
  fields.Required("activeAdjustEventsList", activeAdjustEventsList);
}

void AnalyticsManager::Awake() {
  // Only the object that wins the claim is carried over to later scenes.
  if (ClaimInstance()) Self().KeepAcrossScenes();
}

void AnalyticsManager::SendFirebaseLevelShow(const std::string& levelType) const {
  SendToFirebase("LevelShow", {LevelIdParameter(), LevelOrderParameter()}, levelType);
}

void AnalyticsManager::SendFirebaseLevelComplete(const std::string& levelType) const {
  SendToFirebase("LevelComplete", {LevelOrderParameter(), LevelIdParameter()}, levelType);
}

void AnalyticsManager::SendFirebaseCustomEvents(const std::string& eventName) const {
  SendToFirebase(eventName, {LevelOrderParameter(), LevelIdParameter()}, kNormal);
}

void AnalyticsManager::SendFirebaseMapPlayClicked() const {
  SendToFirebase("MapPlay", {{"LevelOrder", std::to_string(PlayerPrefsManager::CurrentLevel())}}, kNormal);
}

void AnalyticsManager::SendAdjustLevelShow() const {
  // SendToAdjust makes the same test; this earlier one writes the log line and returns before the
  // level manager is asked for a number.
  if (PlayerPrefsManager::IsGameCompleted()) {
    Log::Info("Game Completed skipping analytics sending: Adjust Level Show");
    return;
  }
  const std::string name = EventNames::LevelStart(LevelNumber());
  if (!NamesLengthOfOrder(name)) SendToAdjust(name);
}

void AnalyticsManager::SendAdjustLevelComplete() const {
  const std::string name = EventNames::LevelComplete(LevelNumber());
  if (!NamesLengthOfOrder(name)) SendToAdjust(name);
}

void AnalyticsManager::SendAdjustHintUsed() const {
  if (LevelNumber() >= kFirstLevelWithHintEvents) SendToAdjust(EventNames::LevelHint(LevelNumber()));
}

void AnalyticsManager::SendToAdjust(const std::string& eventName) const {
  if (PlayerPrefsManager::IsGameCompleted()) return;
  // The match is exact, and a name that is not listed is dropped without a log line.
  if (std::ranges::count(activeAdjustEventsList->eventsList, eventName) == 0) return;
  if (const auto adjust = sdk::Sorvex::GetService<sdk::IAdjustAnalyticsService>())
    adjust->SendCustom(eventName);
}

}  // namespace morvane::game
