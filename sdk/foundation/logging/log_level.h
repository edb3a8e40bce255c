/*
 * Severities in rising order, which `ILog::IsEnabled` and `KindOf` rely on when comparing.
 */
#pragma once

#include <cstdint>

namespace morvane::sdk {

enum class LogLevel : std::uint8_t { Debug, Info, Warn, Error, Fatal, Off };

}  // namespace morvane::sdk
