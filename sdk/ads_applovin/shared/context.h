#pragma once

#include <fmt/format.h>

#include <string_view>

#include "engine/core/backend.h"
#include "platform/aps/aps.h"
#include "platform/max/max_sdk.h"
#include "sdk/ads_applovin/applovin_mediation_service_config.h"
#include "sdk/foundation/logging/logger.h"

// The ads of the AppLovin service, and what all of them use.
namespace morvane::sdk::applovin {

inline platform::IMaxSdk& Max() {
  return Backend<platform::IMaxSdk>::Get();
}
inline platform::IAps& Amazon() {
  return Backend<platform::IAps>::Get();
}

const ApplovinMediationServiceConfig& Settings();
ILog& ServiceLog();

// One line that shared code may write to the service's log, in the words of the class that it runs for. An
// empty line is not written. The format need not use all that it is given.
struct LogLine {
  template <class... Args>
  void operator()(const Args&... args) const {
    if (!format.empty()) ServiceLog().WriteFormat(level, format, fmt::make_format_args(args...));
  }

  std::string_view format;
  LogLevel level = LogLevel::Debug;
};

}  // namespace morvane::sdk::applovin
