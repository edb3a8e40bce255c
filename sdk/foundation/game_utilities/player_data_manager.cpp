/*
 * Opens the player-data store at start-up and derives from it what kind of session this is.
 * Start-up picks one of two backings, compares the stored app version with the running one, and
 * reports its result last, so the flags are settled before the result goes out. The level and app
 * version live in the store under their keys, while the session and update flags last for one run
 * and are worked out again at the next start. With no store open, reads fall back to defaults and
 * writes are logged and dropped.
 */
#include "sdk/foundation/game_utilities/player_data_manager.h"

#include <stdexcept>

#include "engine/core/app_info.h"
#include "sdk/foundation/framework/managers/global_events_manager.h"
#include "sdk/foundation/framework/qv_utility.h"
#include "sdk/foundation/logging/log_manager.h"
#include "sdk/player_services/update_gate/version.h"

namespace morvane::sdk {
namespace {

constexpr std::string_view kLevelKey = "Level";
constexpr std::string_view kAppVersionKey = "AppVersion";
constexpr std::string_view kFirstSessionKey = "FirstSession";

}  // namespace

sdk::Logger& PlayerDataManager::Logger() {
  return LogManager::GetLogger("PlayerDataManager");
}

bool PlayerDataManager::Has(std::string_view key) {
  if (!Store()) {
    Logger().Error("Cofferly is null, returning false for " + std::string(key));
    return false;
  }
  return Store()->Has(key);
}

void PlayerDataManager::Remove(std::string_view key) {
  if (!Store()) return Logger().Error("Cofferly is null, couldn't remove " + std::string(key));
  Store()->storedValues.Remove(key);
}

void PlayerDataManager::Save() {
  if (!Store()) return Logger().Error("Cofferly is null, couldn't save cofferly");
  Store()->Save();
}

// The callback is kept first because both ways out report through it. A store that is already open
// is reported at once and not opened again.
void PlayerDataManager::OnInitialize(ResultCallback setResult) {
  InitEvent = std::move(setResult);
  if (Store()) return InitEvent(InitializationResult::Initialized);
  _config = QVUtility::LoadConfig<GameUtilitiesConfig>();
  const bool autoSave = _config && _config->AutoSave;
  // Without auto-save this subscription ties the store to the global save event, so changes wait
  // for that event or a direct Save.
  if (!autoSave) GlobalEventsManager::Save.Subscribe({this, [] { PlayerDataManager::Save(); }});

  // Shared rather than a plain local, because the handler given to the store could be held beyond
  // this call.
  auto failed = std::make_shared<bool>(false);
  const CofferlyErrorHandler onError = [failed](CofferlyError error) {
    *failed = true;
    Logger().ErrorFormat("Error loading cofferly: {0}", EnumName(error));
  };
  if (_config && _config->dataType == DataType::PersistentData) {
    *_cofferly = Cofferly::PersistentPath("playerData", onError, autoSave);
  } else {
    *_cofferly = Cofferly::PlayerPrefs(AppInfo::Current().identifier + "_playerData", onError, autoSave);
  }
  // After a load error nothing is compared or written, so the session and update flags stay as
  // they were.
  if (!*failed) CheckVersion();
  InitEvent(*failed ? InitializationResult::FailedToInitialize : InitializationResult::Initialized);
}

void PlayerDataManager::CheckVersion() {
  const std::string running = AppInfo::Current().version;
  // Has to be read before SetAppVersion overwrites it below. A store without a version yields the
  // running one, so a new player does not count as updated.
  const std::string stored = PlayerData::AppVersion();
  const std::optional<Version> storedVersion = Version::Parse(stored);
  const std::optional<Version> runningVersion = Version::Parse(running);
  // If either version cannot be parsed, the stored one is left alone and no flag is set.
  if (!storedVersion || !runningVersion) return;
  const bool updated = *runningVersion > *storedVersion;
  // Written after a downgrade too: if 1.3.0 is stored and 1.2.0 runs, 1.2.0 is stored, and a later
  // 1.3.0 counts as an update again.
  PlayerData::SetAppVersion(running);
  const bool firstSession = Get<bool>(kFirstSessionKey, true);
  PlayerData::SetFirstSession(firstSession);
  if (!updated && !firstSession) return;
  Set(kFirstSessionKey, false);
  PlayerData::SetIsGameUpdated(updated);
  // With 1.2.0 stored and 1.3.0 running, updated is true and the previous version becomes "1.2.0".
  PlayerData::SetPreviousVersion(updated ? std::optional(stored) : std::nullopt);
}

uint64_t PlayerData::Level() {
  return PlayerDataManager::Get<uint64_t>(kLevelKey, 1);
}
void PlayerData::SetLevel(uint64_t value) {
  PlayerDataManager::Set(kLevelKey, value);
}

std::string PlayerData::AppVersion() {
  return PlayerDataManager::Get<std::string>(kAppVersionKey, AppInfo::Current().version);
}
void PlayerData::SetAppVersion(const std::string& value) {
  PlayerDataManager::Set(kAppVersionKey, value);
}

bool PlayerData::FirstSession() {
  if (!PlayerDataManager::IsReady())
    throw std::logic_error("Attempted to access PlayerData.FirstSession before initialization!");
  return flags->firstSession;
}
void PlayerData::SetFirstSession(bool value) {
  flags->firstSession = value;
}

bool PlayerData::TryGetFirstSession(bool& firstSession) {
  firstSession = PlayerDataManager::IsReady() && flags->firstSession;
  return PlayerDataManager::IsReady();
}

bool PlayerData::IsGameUpdated() {
  return flags->isGameUpdated;
}
void PlayerData::SetIsGameUpdated(bool value) {
  flags->isGameUpdated = value;
}
const std::optional<std::string>& PlayerData::PreviousVersion() {
  return flags->previousVersion;
}
void PlayerData::SetPreviousVersion(std::optional<std::string> value) {
  flags->previousVersion = std::move(value);
}

}  // namespace morvane::sdk
