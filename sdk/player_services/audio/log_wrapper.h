#pragma once

#include <string_view>

namespace morvane::sdk {

// The audio library's way into the engine log, filtered by the settings' `LogInfo`.
class LogWrapper {
 public:
  // The library has no level at which plain messages are written.
  static void Log(std::string_view /*message*/) {}
  // Written at VERBOSE, DEBUG and WARN.
  static void Warning(std::string_view message);
  // Written at VERBOSE and ERROR.
  static void Error(std::string_view message);
  static bool IsSupressed();
};

}  // namespace morvane::sdk
