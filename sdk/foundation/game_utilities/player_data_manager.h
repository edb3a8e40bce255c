#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/per_run.h"
#include "sdk/foundation/framework/async_singleton.h"
#include "sdk/foundation/game_utilities/game_utilities_config.h"
#include "sdk/foundation/logging/logger.h"
#include "sdk/foundation/secure_store/cofferly.h"

namespace morvane::sdk {

// The player-data store of a game built on the package: one encrypted store, opened once a run, which also
// tells whether this is the first session or the first since an update.
class PlayerDataManager final : public AsyncSingleton<PlayerDataManager> {
 public:
  // The default when the store is not open or lacks the key.
  template <class T>
  static T Get(std::string_view key, T defaultValue = {}) {
    const std::shared_ptr<Cofferly>& store = Store();
    if (!store) {
      Logger().Error("Cofferly is null, returning defaultValue for " + std::string(key));
      return defaultValue;
    }
    return store->Get<T>(key, std::move(defaultValue));
  }

  template <class T>
  static void Set(std::string_view key, const T& value) {
    const std::shared_ptr<Cofferly>& store = Store();
    if (!store) return Logger().Error("Cofferly is null, couldn't save " + std::string(key));
    store->Set(key, value);
  }

  static bool Has(std::string_view key);
  // Takes the key out of the map, without saving.
  static void Remove(std::string_view key);
  static void Save();

  static sdk::Logger& Logger();

  // The result callback given to the start-up; it is told once.
  ResultCallback InitEvent;

 private:
  void OnInitialize(ResultCallback setResult) override;
  static const std::shared_ptr<Cofferly>& Store() { return *_cofferly; }
  static void CheckVersion();

  static inline PerRun<std::shared_ptr<Cofferly>> _cofferly;
  Ref<GameUtilitiesConfig> _config;
};

// The player's level and the versions, through the player-data store.
class PlayerData {
 public:
  static uint64_t Level();
  static void SetLevel(uint64_t value);
  static std::string AppVersion();
  static void SetAppVersion(const std::string& value);

  // Throws until the player-data store has reported.
  static bool FirstSession();
  static void SetFirstSession(bool value);
  // False, and false, until then.
  static bool TryGetFirstSession(bool& firstSession);

  static bool IsGameUpdated();
  static void SetIsGameUpdated(bool value);
  // The version before an update; none otherwise.
  static const std::optional<std::string>& PreviousVersion();
  static void SetPreviousVersion(std::optional<std::string> value);

  static void SaveManually() { PlayerDataManager::Save(); }

 private:
  struct Flags {
    bool firstSession = false;
    bool isGameUpdated = false;
    std::optional<std::string> previousVersion;
  };
  static inline PerRun<Flags> flags;
};

}  // namespace morvane::sdk
