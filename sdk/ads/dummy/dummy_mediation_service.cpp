/*
 * Starts the dummy service from its settings: without them it fails, otherwise it initializes its
 * five ads and reports the result the settings ask for.
 */
#include "sdk/ads/dummy/dummy_mediation_service.h"

namespace morvane::sdk {

const DummyMediationServiceConfig* DummyMediationService::ServiceConfig() const {
  return QVUtility::LoadConfig<DummyMediationServiceConfig>().Get();
}

void DummyMediationService::OnInitialize(ResultCallback setResult) {
  if (!ServiceConfig()) return Fail(FailureReason::InvalidConfig);
  for (IAd* ad : std::array<IAd*, 5>{&banner, &interstitial, &rewardedVideo, &appOpen, &mrec})
    ad->Initialize();
  // The ads have been initialized by now even if the settings ask for a failed start.
  initState = ServiceConfig()->initializeSuccessfully ? InitializationResult::Initialized
                                                      : InitializationResult::FailedToInitialize;
  setResult(initState);
}

}  // namespace morvane::sdk
