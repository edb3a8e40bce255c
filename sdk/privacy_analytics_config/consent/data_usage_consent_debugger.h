/*
 * Declares a debugger that the manager names as a friend, which lets its rows read the private
 * consent copy.
 */
#pragma once

#include "sdk/foundation/framework/module_debugger.h"
#include "sdk/privacy_analytics_config/consent/data_usage_consent_manager.h"

namespace morvane::sdk {

// The consent module's rows in the debug console.
class DataUsageConsentDebugger final
    : public ModuleDebugger<DataUsageConsentDebugger, DataUsageConsentManager> {
 private:
  void InitializeRequiredParameters() override;
  void InitializeOptionalParameters() override;
  void AddServiceRows(const Ref<IDataUsageConsentService>& service);
  // Takes a result only to fit the manager's WhenReady; it is not used.
  void AddChoiceRows(InitializationResult result);
};

}  // namespace morvane::sdk
