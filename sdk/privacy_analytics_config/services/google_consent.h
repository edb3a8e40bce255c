#pragma once

#include "sdk/privacy_analytics_config/consent/data_usage_consent_manager.h"

// The four things that Google asks consent for, each as the IAB purposes that it needs.
namespace morvane::sdk::google_consent {

inline constexpr int kVendorId = 755;

inline UserResponse AdStorage() {
  return DataUsageConsentManager::GetConsent(kVendorId, {1});
}

inline UserResponse AdUserData() {
  return DataUsageConsentManager::GetConsent(kVendorId, {1, 7});
}

inline UserResponse AdPersonalization() {
  return DataUsageConsentManager::GetConsent(kVendorId, {3, 4});
}

inline UserResponse AnalyticsStorage() {
  return DataUsageConsentManager::GetConsent(kVendorId, {9, 10});
}

}  // namespace morvane::sdk::google_consent
