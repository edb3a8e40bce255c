#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "sdk/foundation/framework/module.h"
#include "sdk/foundation/startup_timing/skorrin_config.h"
#include "sdk/foundation/startup_timing/tracked_packages.h"

namespace morvane::sdk {

class SkorrinDebugger;

// Measures how long the application, each module and service, and any process of the application's own take
// to start. Its events go to Firebase, and wait for as long as that has not started.
class Skorrin final : public Module<Skorrin, SkorrinConfig, SkorrinDebugger> {
 public:
  // The load hooks: the earliest of all, and after the first scene.
  static void PreInitialize();
  static void Inject();

  // Every call measures from the launch and sends again.
  static void StopTrackingStartup();

  // A name can be started only once in a run, and stopped any number of times.
  static void StartTrackingCustomProcess(const std::string& name);

  // The reason may be empty, and the user's time negative when there was no prompt.
  static void StopTrackingCustomProcess(const std::string& name, const std::string& initializationResult,
                                        const std::string& failureReason, double userResponseDuration);

 private:
  void OnInitialize(ResultCallback setResult) override;
  void OnActiveSceneChanged(const std::string& previous, const std::string& next);
  void Track(const TrackedPackage& package);
  void OnPackageFinished(const TrackedPackage& package, InitializationResult result);

  DateTime startupTime;

  // Each finished package with the seconds that its first start took, in the order in which they finished.
  std::vector<std::pair<std::string, double>> startupProperties;
  std::map<std::string, DateTime> customProcessStartTimes;
};

}  // namespace morvane::sdk
