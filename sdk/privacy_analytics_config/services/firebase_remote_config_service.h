#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/task.h"
#include "sdk/foundation/framework/service.h"
#include "sdk/privacy_analytics_config/remote_config/nimbrel.h"

namespace morvane::sdk {

// How Firebase fetches, and how long the provider waits. Times are in milliseconds.
class FirebaseRemoteConfigServiceConfig final : public Asset {
 public:
  void Describe(Fields& fields) override;

  bool customConfigSettings = true;
  uint64_t fetchTimeout = 5000;
  uint64_t minimumFetchInterval = 42;
  bool customFetchCacheDuration = true;
  uint64_t fetchCacheDuration = 5000;
  bool customInitializationTimeoutContext = false;
  bool startTimeoutBeforeFirebaseSdkReady = false;
  bool stopTimeoutAfterFetchingComplete = false;
};

// Serves remote values from Firebase Remote Config. Once a step has failed it serves the module's defaults
// and stays failed; after a mere timeout it goes on, and may still succeed.
class FirebaseRemoteConfigService final : public Service<FirebaseRemoteConfigService, Nimbrel>,
                                          public IRemoteSettingsService {
 public:
  static constexpr const char* kName = "FirebaseRemoteConfigService";

  FirebaseRemoteConfigService() : Service("Nimbrel-Firebase") {}

  void RegisterToModule() override { Nimbrel::RegisterService(kName, Ref(this)); }
  StoredValue GetValue(FieldType type, const std::string& key) override;

 private:
  void OnInitialize(ResultCallback setResult) override;
  void OnBridgeAnswered(InitializationResult result);
  Routine ConfigureFirebase();
  Routine RunSteps();

  // A step that fails aborts, but does not end the sequence.
  Routine Step(std::string announcement, std::string name, std::function<Task<>()> start);

  void ArmTimeout();
  void DisarmTimeout();
  void Abort(FailureReason reason);

  ResultCallback initResult;
  bool timeoutStarted = false;
  bool abortActivation = false;
  bool firebaseDefaultConfigReady = false;
};

}  // namespace morvane::sdk
