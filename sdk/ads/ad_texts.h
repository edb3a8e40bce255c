#pragma once

#include <string>

#include "engine/core/date_time.h"

// The forms that times take in the advertising logs and reports, whatever the locale.
namespace morvane::sdk {

// "03/09/2024 17:05:00"
std::string DateTimeText(DateTime time);

// "[-][d.]hh:mm:ss[.fffffff]"
std::string TimeSpanText(TimeSpan span);

}  // namespace morvane::sdk
