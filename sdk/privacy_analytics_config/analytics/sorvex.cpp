/*
 * Registers analytics services and starts them together once consent is settled. Registration
 * should come first, since initialization fails when the list is empty. Each service is
 * initialized and then reports its result, and the module reports its own result when as many
 * answers have come in as there are services. The debug rows show the readiness of each service.
 */
#include "sdk/privacy_analytics_config/analytics/sorvex.h"

#include <algorithm>
#include <limits>

#include "sdk/foundation/framework/module_debugger.h"
#include "sdk/privacy_analytics_config/consent/data_usage_consent_manager.h"

namespace morvane::sdk {
namespace {

// The base is polymorphic, so typeid gives the concrete class behind the reference.
std::string NameOf(const IAnalyticsService& service) {
  return TypeName(typeid(service));
}

}  // namespace

// The module's rows in the debug console.
class SorvexDebugger final : public ModuleDebugger<SorvexDebugger, Sorvex> {
  static constexpr int kServicePriority = std::numeric_limits<int>::min() + 5;

  void InitializeRequiredParameters() override {
    ModuleDebugger::InitializeRequiredParameters();
    // The lambda holds its own Ref, so the row can go on asking the service.
    for (const Ref<IAnalyticsService>& service : Sorvex::Services())
      AddRequiredView(NameOf(*service), [service] { return service->Ready(); }, nullptr, kServicePriority);
  }

  void InitializeOptionalParameters() override {}
};

void Sorvex::OnLoad() {
  InitializeDebugger();
  AutoInitialize();
}

void Sorvex::RegisterService(const Ref<IAnalyticsService>& service) {
  // Compares the Refs, so a second registration of the same service only logs a warning and is not
  // counted twice.
  if (std::ranges::find(Services(), service) != Services().end())
    return Logger().Warn(NameOf(*service) + " is already added to Sorvex");
  Instance().services.push_back(service);
  Logger().Debug(NameOf(*service) + " is registered to Sorvex");
}

void Sorvex::OnInitialize(ResultCallback setResult) {
  setResultCallback = std::move(setResult);
  DataUsageConsentManager::WaitForConsent("Sorvex", Logger(), {this, &Sorvex::InitializeServices});
}

void Sorvex::InitializeServices() {
  // With no service no answer would ever come, so the failure is reported at once.
  if (services.empty()) {
    Logger().Error("There is no service registered!");
    return Fail(FailureReason::NoService);
  }
  // Walks a copy, so a service registered during the loop cannot invalidate the iteration.
  for (const Ref<IAnalyticsService>& service : std::vector(services)) {
    const std::string name = NameOf(*service);
    Logger().Info("Initializing " + name);
    service->Initialize();
    // The name is captured by value because the answer may come after this loop's local is gone.
    service->WhenReady(
        {this, [this, name](InitializationResult result) { OnServiceAnswered(name, result); }});
  }
}

void Sorvex::OnServiceAnswered(const std::string& name, InitializationResult result) {
  ++initializedServiceCount;
  Logger().InfoFormat("Service {0} / {1}: \"{2}\" initialization result: {3}", initializedServiceCount,
                      services.size(), name, EnumName(result));
  // With three services, the first two answers are only logged and the third completes the module.
  // A service's own failure does not fail the module.
  if (initializedServiceCount >= services.size()) setResultCallback(InitializationResult::Initialized);
}

}  // namespace morvane::sdk
