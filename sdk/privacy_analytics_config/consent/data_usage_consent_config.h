#pragma once

#include <string>

#include "engine/scene/template.h"
#include "sdk/foundation/framework/module_config.h"
#include "sdk/foundation/localization/data_store.h"

namespace morvane::sdk {

enum class GeoLocationDetectionURL { Google, Engine };

// The settings of the consent module, which are mostly those of its default flow.
class DataUsageConsentConfig final : public ModuleConfig {
 public:
  void Describe(Fields& fields) override {
    fields.Optional("GeoLocationDetectionMethod", geoLocationDetectionMethod);
    fields.Optional("GoogleBaseAddress", googleBaseAddress);
    fields.Optional("EngineBaseAddress", engineBaseAddress);
    fields.Required("DefaultPopupTemplate", defaultPopupTemplate);
    fields.Optional("CompanyName", companyName);
    fields.Optional("AgeRestriction", ageRestriction);
    fields.Optional("LocalizationDataStore", localizationDataStore);
    fields.Optional("UseNativeTexts", useNativeTexts);
    fields.Optional("PreATTPopupEnabled", preATTPopupEnabled);
    fields.Optional("UsageDescription", usageDescription);
    fields.Optional("BypassConsent", bypassConsent);
  }

  bool InternetRequired() const override { return false; }

  GeoLocationDetectionURL geoLocationDetectionMethod = GeoLocationDetectionURL::Google;

  // The scheme and host of each method's endpoint.
  std::string googleBaseAddress;
  std::string engineBaseAddress;

  Template defaultPopupTemplate;
  std::string companyName;
  int ageRestriction = 16;
  Ref<BaseDataStore> localizationDataStore;
  bool useNativeTexts = true;  // The short text and "OK", in place of the long one.
  bool preATTPopupEnabled = true;
  std::string usageDescription = "Your data will only be used to deliver personalized ads and content to you";
  // For a build made to test the services: every consent template is answered Yes. Never in a shipped build.
  bool bypassConsent = false;
};

}  // namespace morvane::sdk
