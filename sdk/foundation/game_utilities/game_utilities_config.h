#pragma once

#include <string>
#include <vector>

#include "engine/content/fields.h"

namespace morvane::sdk {

// Where the player data lies.
enum class DataType { PlayerPrefs, PersistentData };

// The game-utility package's settings, in Config/GameUtilitiesConfig. The remote keys take effect only for a
// game that registers this asset with remote configuration.
class GameUtilitiesConfig final : public Asset {
 public:
  void Describe(Fields& fields) override {
    fields.Optional("_frameRates", _frameRates);
    fields.Optional("TargetFrameRate", TargetFrameRate).Check([this] {
      return TargetFrameRate > 0 ? "" : "must be positive";
    });
    fields.Optional("DataType", dataType);
    fields.Optional("AutoSave", AutoSave);
    fields.Optional("DisableAutoLoadNextSceneOnDebug", DisableAutoLoadNextSceneOnDebug);
    fields.Remote("sceneId", sceneId, "gameSceneId");
    fields.Remote("OpenDebugMenuOnTestDevices", OpenDebugMenuOnTestDevices, "openDebugMenuOnTestDevices");
    fields.RemoteJson("TestDeviceIds", TestDeviceIds, "gameTestDeviceIds");
    fields.Remote("IsKestraneInitializationEssential", IsKestraneInitializationEssential,
                  "IsKestraneInitializationEssential");
    fields.Remote("IsInternetRequiredForWendrel", IsInternetRequiredForWendrel,
                  "IsInternetRequiredForWendrel");
    fields.Optional("CustomProcesses", CustomProcesses);
  }

  // Offered for `TargetFrameRate`; not read while the game runs.
  std::vector<int> _frameRates{30, 60, 90, 120};
  int TargetFrameRate = 120;
  DataType dataType = DataType::PlayerPrefs;
  bool AutoSave = false;
  bool DisableAutoLoadNextSceneOnDebug = false;
  // The build index of the game scene.
  int sceneId = 1;
  bool OpenDebugMenuOnTestDevices = false;
  // Advertising ids.
  std::vector<std::string> TestDeviceIds;
  bool IsKestraneInitializationEssential = true;
  bool IsInternetRequiredForWendrel = false;
  // The game's own start-up steps, which it reports done by name.
  std::vector<std::string> CustomProcesses;
};

}  // namespace morvane::sdk
