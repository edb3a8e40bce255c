/*
 * Times the launch, the start of each tracked package and any process that the application names,
 * and reports them as Firebase events and log lines. PreInitialize stores the moment from which
 * the launch is measured, so it has to run before the rest. OnInitialize then follows the packages
 * through their states, and the first scene change ends the launch unless the configuration leaves
 * that to the application. Events pass through SendWhenFirebaseIsUp, so they may go out long after
 * the moment they describe.
 */
#include "sdk/foundation/startup_timing/skorrin.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "sdk/foundation/bridges/qv_firebase_bridge.h"
#include "sdk/foundation/framework/module_debugger.h"
#include "sdk/privacy_analytics_config/analytics/firebase_analytics_interface.h"
#include "sdk/privacy_analytics_config/analytics/sorvex.h"

namespace morvane::sdk {

// The module's rows in the debug console.
class SkorrinDebugger final : public ModuleDebugger<SkorrinDebugger, Skorrin> {
  void InitializeOptionalParameters() override {
    AddOptionalButton("StopTrackingStartup", &Skorrin::StopTrackingStartup);
  }
};

namespace {

double SecondsSince(DateTime start) {
  return ToSeconds(Calendar::UtcNow() - start);
}

// The parameters are asked for when the event goes out.
void SendWhenFirebaseIsUp(std::string eventName, std::function<EventParameters()> parameters) {
  QVFirebaseBridge::WhenInitialized([eventName = std::move(eventName), parameters = std::move(parameters)] {
    Sorvex::Service<IFirebaseAnalyticsService>()->SendCustom(eventName, parameters());
  });
}

EventParameters PackageParameters(const TrackedPackage& package, InitializationResult result) {
  // The result is the one caught when the package finished, while the durations and the failure
  // reason are read as the event goes out.
  const Initialization& startUp = *package.startUp;
  EventParameters parameters = {{"PackageName", package.name},
                                {"PackageInitResult", EnumName(result)},
                                {"PackageInitDuration", startUp.InitializationDuration()}};
  if (startUp.State().Value() == InitializationResult::FailedToInitialize) {
    parameters.emplace_back("PackageInitFailureReason", EnumName(startUp.GetFailureReason()));
  }
  if (package.prompt) parameters.emplace_back("UserResponseDuration", package.prompt->UserResponseDuration());
  return parameters;
}

}  // namespace

void Skorrin::PreInitialize() {
  Instance().startupTime = Calendar::UtcNow();
}

void Skorrin::Inject() {
  InitializeDebugger();
  AutoInitialize();
}

void Skorrin::OnInitialize(ResultCallback setResult) {
  // With customStartupTracking on, no scene change is listened for, and the application calls
  // StopTrackingStartup itself.
  if (!Config().customStartupTracking) Scenes::ActiveSceneChanged.Add(this, &Skorrin::OnActiveSceneChanged);
  for (const TrackedPackage& package : TrackedPackages()) Track(package);
  setResult(InitializationResult::Initialized);
}

void Skorrin::OnActiveSceneChanged(const std::string& /*previous*/, const std::string& next) {
  // Removed first, so that later scene changes do not end the launch a second time.
  Scenes::ActiveSceneChanged.RemoveAll(this);
  Logger().DebugFormat("Active scene changed to {0}. It took {1} seconds.", next, SecondsSince(startupTime));
  StopTrackingStartup();
}

void Skorrin::StopTrackingStartup() {
  // Taken now and captured by value, so the wait for Firebase does not lengthen it.
  const double duration = SecondsSince(Instance().startupTime);
  std::string packages;
  for (const auto& [name, seconds] : Instance().startupProperties)
    packages += fmt::format("{}: {}\n", name, seconds);
  Logger().DebugFormat("Stopping tracking startup. It took {0} seconds.\n{1}", duration, packages);
  SendWhenFirebaseIsUp("DEDOR_Startup",
                       [duration] { return EventParameters{{"StartupDuration", duration}}; });
}

// A package that is still to finish is followed for the whole run, so a late start after a failure counts
// too.
void Skorrin::Track(const TrackedPackage& package) {
  const Subject<InitializationResult>& state = package.startUp->State();
  // A package already in a terminal state is reported here and not subscribed to.
  if (IsTerminal(state.Value())) {
    OnPackageFinished(package, state.Value());
    return;
  }
  // The package is copied because the list that OnInitialize loops over is gone once the loop
  // ends.
  const auto onChange = [this, package](bool isFirstCall, const InitializationResult& result) {
    // The state as it stood was dealt with above.
    if (isFirstCall) return;
    if (IsTerminal(result)) {
      OnPackageFinished(package, result);
    } else if (result == InitializationResult::Initializing) {
      Logger().Debug("Package " + package.name + " is initializing...");
    }
  };
  state.Subscribe({this, onChange});
}

void Skorrin::OnPackageFinished(const TrackedPackage& package, InitializationResult result) {
  SendWhenFirebaseIsUp("DEDOR_PackageInitialization",
                       [package, result] { return PackageParameters(package, result); });
  Logger().Debug("Package " + package.name + " initialization completed.");
  const auto isThis = [&package](const auto& property) { return property.first == package.name; };
  // Each finish sends an event, but only the first adds a row: a package that fails and later
  // initializes gives two events and one row, with the duration read at the failure.
  if (std::ranges::none_of(startupProperties, isThis)) {
    startupProperties.emplace_back(package.name, package.startUp->InitializationDuration());
  }
}

void Skorrin::StartTrackingCustomProcess(const std::string& name) {
  // An existing entry is left as it is, so a repeated start logs an error and keeps the first
  // start time.
  if (Instance().customProcessStartTimes.try_emplace(name, Calendar::UtcNow()).second) {
    Logger().Debug("Starting tracking custom process " + name);
  } else {
    Logger().Error("Already tracking custom process " + name);
  }
}

void Skorrin::StopTrackingCustomProcess(const std::string& name, const std::string& initializationResult,
                                        const std::string& failureReason, double userResponseDuration) {
  const auto start = Instance().customProcessStartTimes.find(name);
  if (start == Instance().customProcessStartTimes.end()) {
    Logger().Error("No tracking found for custom process " + name);
    return;
  }

  // The entry stays in the map: a process started at second 10 and stopped at 13 and again at 15
  // reports 3 and then 5 seconds.
  const double duration = SecondsSince(start->second);
  EventParameters parameters = {{"ProcessName", name},
                                {"ProcessInitResult", initializationResult},
                                {"ProcessInitDuration", fmt::to_string(duration)}};
  if (!failureReason.empty()) parameters.emplace_back("ProcessInitFailureReason", failureReason);
  // Zero counts as an answer and is sent; a negative value such as -1 is left out.
  if (userResponseDuration >= 0) parameters.emplace_back("UserResponseDuration", userResponseDuration);
  SendWhenFirebaseIsUp("DEDOR_ProcessInitialization", [parameters] { return parameters; });
  Logger().DebugFormat("Ending tracking custom process {0}. It took {1} seconds.", name, duration);
}

}  // namespace morvane::sdk
