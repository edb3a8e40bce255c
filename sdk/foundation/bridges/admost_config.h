/*
 * Reads the Admost start settings from an asset; all four fields are optional, so whoever uses an
 * app id must first check that it is not empty.
 */
#pragma once

#include <string>

#include "engine/content/fields.h"

namespace morvane::sdk {

// What the Admost SDK is started with.
class AdmostConfig final : public Asset {
 public:
  void Describe(Fields& fields) override {
    fields.Optional("IosAppId", iosAppId);
    fields.Optional("AndroidAppId", androidAppId);
    fields.Optional("IsHuaweiApp", isHuaweiApp);
    fields.Optional("IsApiHttps", isApiHttps);
  }

  std::string iosAppId;
  std::string androidAppId;
  bool isHuaweiApp = false;
  bool isApiHttps = true;
};

}  // namespace morvane::sdk
