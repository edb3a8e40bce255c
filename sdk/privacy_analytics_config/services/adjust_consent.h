#pragma once

#include <vector>

#include "sdk/foundation/logging/logger.h"
#include "sdk/privacy_analytics_config/services/adjust_analytics_service_config.h"

namespace morvane::sdk {

// Tells Adjust whether it may measure, and what it may share with Google and with each partner. What the
// consent module does not know is left unsaid.
void ApplyAdjustConsents(const std::vector<AdjustPartner>& partners, ILog& log);

}  // namespace morvane::sdk
