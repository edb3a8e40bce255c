/*
 * Looks up the service's settings and log at each call; Settings dereferences the result, so a
 * config must exist.
 */
#include "sdk/ads_applovin/shared/context.h"

#include "sdk/ads_applovin/applovin_mediation_service.h"

namespace morvane::sdk::applovin {

const ApplovinMediationServiceConfig& Settings() {
  return *QVUtility::LoadConfig<ApplovinMediationServiceConfig>();
}

ILog& ServiceLog() {
  return ApplovinMediationService::Instance().Logger();
}

}  // namespace morvane::sdk::applovin
