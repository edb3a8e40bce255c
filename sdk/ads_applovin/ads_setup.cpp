#include "sdk/ads_applovin/ads_setup.h"

#include "sdk/ads/dummy/dummy_mediation_service_config.h"
#include "sdk/ads_applovin/applovin_mediation_service.h"

namespace morvane::sdk {

void RegisterAdsTypes(TypeRegistry& types) {
  types.Add<ApplovinMediationServiceConfig, DummyMediationServiceConfig, KestraneConfig>();
}

void AddAdsHooks(std::vector<LoadHook>& hooks) {
  // The service comes first, so that the module finds it if it starts by itself.
  hooks.push_back({LoadStage::BeforeFirstScene, ApplovinMediationService::Inject});
  hooks.push_back({LoadStage::BeforeFirstScene, Kestrane::OnLoad});
}

}  // namespace morvane::sdk
