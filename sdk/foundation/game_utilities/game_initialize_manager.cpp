/*
 * Runs the start-up chain and opens the game scene when all steps are counted. OnInitialize starts
 * Skorrin; its answer launches the scene load and the player data, and each After method then
 * counts its module and starts the next ones. Steps and scene progress meet in the static progress
 * record, which LoadingSceneRoutine polls; when both are far enough it calls LoadGame, which lets
 * the scene activate and sets the result. Modules that start side by side may answer in any order,
 * so only the count decides. A step that is never counted keeps the scene closed.
 */
#include "sdk/foundation/game_utilities/game_initialize_manager.h"

#include "engine/console/debug_console.h"
#include "engine/core/time.h"
#include "engine/graphics/screen.h"
#include "engine/io/shipped_files.h"
#include "sdk/ads/kestrane.h"
#include "sdk/foundation/framework/managers/internet_connection_manager.h"
#include "sdk/foundation/framework/qv_utility.h"
#include "sdk/foundation/framework/utilities/ad_id_utility.h"
#include "sdk/foundation/game_utilities/player_data_manager.h"
#include "sdk/foundation/logging/log_extensions.h"
#include "sdk/foundation/startup_timing/skorrin.h"
#include "sdk/player_services/cross_promotion/plaudex.h"
#include "sdk/player_services/haptics/vibrator.h"
#include "sdk/player_services/inventory/knapsor.h"
#include "sdk/player_services/notifications/wendrel.h"
#include "sdk/player_services/rating/juralis.h"
#include "sdk/player_services/update_gate/mandorin.h"
#include "sdk/privacy_analytics_config/analytics/sorvex.h"
#include "sdk/privacy_analytics_config/consent/data_usage_consent_manager.h"
#include "sdk/privacy_analytics_config/privacy_popup/privacy_policy.h"
#include "sdk/privacy_analytics_config/remote_config/nimbrel.h"

namespace morvane::sdk {
namespace {

constexpr float kStartDelay = 0.25f;
constexpr float kPollSeconds = 0.1f;
constexpr std::string_view kCommitHashFile = "commit_hash";

// Starts the module, and goes on once it has answered, whatever the answer.
template <class Module>
void StartModule(Callback<> then) {
  Module::Initialize();
  Module::WhenReady([then = std::move(then)](InitializationResult) { then(); });
}

}  // namespace

// The scene's load is worth one step. With 16 steps, 7 counted and the scene at 0.5, this gives
// 7.5 / 16, about 0.47. The initial _totalSteps of 1 keeps the division defined before
// OnInitialize.
float GameInitializeManager::OverallProgress() {
  return (progress->sceneLoadingProgress + static_cast<float>(progress->initializationProgress)) /
         static_cast<float>(progress->_totalSteps);
}

void GameInitializeManager::IncrementProgress() {
  ++progress->initializationProgress;
  InitializationProgressChanged.Raise(OverallProgress());
}

void GameInitializeManager::Awake() {
  Self().KeepAcrossScenes();
}

Routine GameInitializeManager::StartAfterAMoment() {
  co_await RealSeconds(kStartDelay);
  Initialize();
}

void GameInitializeManager::OnApplicationQuit() {
  PlayerData::SetFirstSession(false);
  AsyncSingletonBehaviour::OnApplicationQuit();
}

void GameInitializeManager::OnInitialize(ResultCallback setResult) {
  SetResult = std::move(setResult);
  _config = QVUtility::LoadConfig<GameUtilitiesConfig>();
  if (!_config) throw std::runtime_error("Config/GameUtilitiesConfig is missing");
  // A copy that holds the names still pending. It is filled before InitializationStarted is
  // raised, so a subscriber that reports its process at once is counted, while the config keeps
  // the full list for the log.
  _customProcesses = _config->CustomProcesses;
  InitializationStarted.Raise();
  // Thirteen modules, the game's own processes and one step for the scene: two custom processes
  // make 16. A module added to the chain needs kTrackedModules raised with it, or the scene opens
  // one step early.
  progress->_totalSteps = static_cast<int>(_config->CustomProcesses.size()) + kTrackedModules + 1;
  StartModule<Skorrin>({this, [this] {
                          IncrementProgress();
                          StartRoutine(LoadingSceneRoutine());
                          Skorrin::StartTrackingCustomProcess("PlayerDataManager");
                          PlayerDataManager::Initialize();
                          PlayerDataManager::WhenReady({this, &GameInitializeManager::AfterPlayerData});
                        }});
}

void GameInitializeManager::AfterPlayerData(InitializationResult result) {
  Skorrin::StopTrackingCustomProcess("PlayerDataManager", EnumName(result), {}, -1);
  IncrementProgress();
  // These three only count a step; the chain goes on through PrivacyPolicy alone.
  StartModule<Knapsor>(&IncrementProgress);
  StartModule<Juralis>(&IncrementProgress);
  StartModule<Vibrator>(&IncrementProgress);
  StartModule<PrivacyPolicy>({this, &GameInitializeManager::AfterPrivacyPolicy});
  if (_config->CustomProcesses.empty()) return;
  StartedWaitingForCustomProcesses.Raise();
  LogCustomProcesses();
}

void GameInitializeManager::LogCustomProcesses() const {
  std::string status = "Custom Process Status:";
  for (const std::string& name : _config->CustomProcesses) {
    const bool pending = std::ranges::find(_customProcesses, name) != _customProcesses.end();
    status += "\n" + name + "-" + (pending ? "Waiting" : "Completed");
  }
  LogExtensions::Warn(Self(), status);
}

void GameInitializeManager::AfterPrivacyPolicy() {
  IncrementProgress();
  StartModule<DataUsageConsentManager>({this, &GameInitializeManager::AfterConsent});
}

void GameInitializeManager::AfterConsent() {
  IncrementProgress();
  StartModule<Sorvex>(&IncrementProgress);
  StartModule<Nimbrel>({this, &GameInitializeManager::AfterRemoteConfig});
}

void GameInitializeManager::AfterRemoteConfig() {
  IncrementProgress();
  // Follows Nimbrel because the test-device settings have remote keys. It counts no step, so
  // start-up does not wait for the id.
  CheckAdIdAndOpenDebugMenu();
  StartModule<Mandorin>({this, &GameInitializeManager::AfterUpdateGate});
}

void GameInitializeManager::AfterUpdateGate() {
  IncrementProgress();
  if (!_config->IsInternetRequiredForWendrel || InternetConnectionManager::IsReachable()) {
    StartModule<Wendrel>(&IncrementProgress);
  } else {
    // Skipping Wendrel must still count its step, as kTrackedModules includes it.
    IncrementProgress();
  }
  StartModule<Plaudex>(&IncrementProgress);
  // Sorvex was started in AfterConsent and may still be at work. Its own step is counted there, so
  // this wait adds none.
  Sorvex::WhenReady({this, [this](InitializationResult) { StartKestrane(); }});
}

void GameInitializeManager::StartKestrane() {
  if (!_config->IsKestraneInitializationEssential) {
    // When not essential, Kestrane is counted before it starts, so the scene does not wait for its
    // answer.
    IncrementProgress();
    Kestrane::Initialize();
    return;
  }
  StartModule<Kestrane>(&IncrementProgress);
}

void GameInitializeManager::OnCustomProcessInitializationCompleted(const std::string& processName) {
  const Ref<GameInitializeManager> self = Instance();
  if (!self) return;
  std::vector<std::string>& pending = self->_customProcesses;
  // Each report removes one entry, so a repeated report is not counted twice, and a name listed
  // twice in the config needs two reports.
  const auto found = std::ranges::find(pending, processName);
  if (found == pending.end()) return;
  pending.erase(found);
  IncrementProgress();
}

// The result and duration are ignored: a failed process counts as done like any other.
void GameInitializeManager::OnCustomProcessInitializationCompleted(const std::string& moduleName,
                                                                   InitializationResult /*result*/,
                                                                   double /*duration*/) {
  OnCustomProcessInitializationCompleted(moduleName);
}

void GameInitializeManager::WhenFirstSessionDecided(
    Callback<bool, bool, const std::optional<std::string>&> callback) {
  PlayerDataManager::WhenReady([callback = std::move(callback)](InitializationResult) {
    callback(PlayerData::FirstSession() || PlayerData::IsGameUpdated(), PlayerData::IsGameUpdated(),
             PlayerData::PreviousVersion());
  });
}

Routine GameInitializeManager::LoadingSceneRoutine() {
  Skorrin::StartTrackingCustomProcess("LoadingScene");
  const std::string& scene = Scenes::NameAt(_config->sceneId);
  _loadingSceneOperation = Scenes::Load(scene, SceneMode::Single);
  _loadingSceneOperation->AllowActivation(false);
  bool finished = false;
  for (;;) {
    co_await RealSeconds(kPollSeconds);
    const SceneOperation& operation = *_loadingSceneOperation;
    // The 1 stands for the scene's own step: of 16 steps, 15 must be counted.
    const bool allStepsDone = progress->initializationProgress + 1 >= progress->_totalSteps;
    if (operation.Done() && operation.ActivationAllowed() && allStepsDone) {
      Scenes::SetActive(scene);
      co_return;
    }
    progress->sceneLoadingProgress = operation.Progress();
    InitializationProgressChanged.Raise(OverallProgress());
    // The finished flag makes this happen once, although the loop goes on polling until the scene
    // has been activated.
    if (!finished && progress->sceneLoadingProgress >= SceneOperation::kReadyProgress && allStepsDone) {
      finished = true;
      Skorrin::StopTrackingCustomProcess("LoadingScene", "Initialized", {}, -1);
      InitializationFinished.Raise();
      LoadGame();
    }
  }
}

// InitializationFinished has been raised by now, so its subscribers are called before the scene
// may activate and before SetResult reports the outcome.
void GameInitializeManager::LoadGame() {
  Screen::SetTargetFrameRate(_config->TargetFrameRate);
  _loadingSceneOperation->AllowActivation(true);
  SetResult(InitializationResult::Initialized);
  AddCommitToDebugger();
}

void GameInitializeManager::CheckAdIdAndOpenDebugMenu() {
  if (!_config->OpenDebugMenuOnTestDevices || _config->TestDeviceIds.empty()) return;
  AdIdUtility::FetchAndDo(
      {this, [this](const std::string& adId) {
         if (adId.empty()) return LogExtensions::Debug(Self(), "Ad ID is invalid.");
         if (std::ranges::find(_config->TestDeviceIds, adId) == _config->TestDeviceIds.end())
           return LogExtensions::Debug(Self(), "Ad Id isn't in the testers list.");
         LogExtensions::Debug(Self(), "Ad Id is in the testers list. Opening debug panel.");
         DebugConsole::Initialize();
         progress->isAdTestUser = true;
       }});
}

void GameInitializeManager::AddCommitToDebugger() {
  if (!DebugConsole::IsInitialized()) return;
  const std::optional<std::string> commit = ShippedFiles::Read(kCommitHashFile);
  if (!commit) return;
  // The row's lambda keeps its own copy of the hash, as commit is gone when the function returns.
  DebugConsole::Add(
      ConsoleRow::Value<std::string>("Game Utilities", "Commit", [hash = *commit] { return hash; }));
}

}  // namespace morvane::sdk
