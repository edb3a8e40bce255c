#pragma once

#include <vector>

#include "sdk/foundation/framework/module.h"
#include "sdk/privacy_analytics_config/analytics/analytics_service.h"
#include "sdk/privacy_analytics_config/analytics/sorvex_config.h"

namespace morvane::sdk {

class SorvexDebugger;

// The analytics module. It sends nothing itself: it starts its services once consent is settled, and a sender
// picks one by its interface.
//
//   Sorvex::Service<IFirebaseAnalyticsService>()->SendCustom("HintUse", {{"LevelID", "7"}});
class Sorvex final : public Module<Sorvex, SorvexConfig, SorvexDebugger> {
 public:
  // The load hook, before the first scene.
  static void OnLoad();

  static void RegisterService(const Ref<IAnalyticsService>& service);
  static const std::vector<Ref<IAnalyticsService>>& Services() { return Instance().services; }

  // The first service that is a `T`, ready or not. Empty when there is none.
  template <class T>
  static Ref<T> Service() {
    for (const Ref<IAnalyticsService>& service : Services()) {
      if (Ref<T> found = service.As<T>()) return found;
    }
    return nullptr;
  }

  // The older name of `Service`.
  template <class T>
  static Ref<T> GetService() {
    return Service<T>();
  }

 private:
  void OnInitialize(ResultCallback setResult) override;
  void InitializeServices();
  void OnServiceAnswered(const std::string& name, InitializationResult result);

  std::vector<Ref<IAnalyticsService>> services;
  ResultCallback setResultCallback;
  size_t initializedServiceCount = 0;
};

}  // namespace morvane::sdk
