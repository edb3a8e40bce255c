#pragma once

#include <vector>

#include "platform/firebase/firebase_analytics.h"
#include "sdk/foundation/logging/logger.h"
#include "sdk/privacy_analytics_config/analytics/event_parameters.h"

namespace morvane::sdk {

// Firebase takes longs, doubles and texts. An unsigned number keeps its bits, with a warning; a flag or none
// is left out, with an error.
std::vector<platform::FirebaseParameter> ToFirebaseParameters(const EventParameters& parameters, ILog& log);

std::string TextOf(const platform::FirebaseParameter& parameter);

}  // namespace morvane::sdk
