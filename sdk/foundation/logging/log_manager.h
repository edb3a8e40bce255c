#pragma once

#include <optional>

#include "sdk/foundation/logging/log_method.h"

namespace morvane::sdk {

// The run's loggers, by name. The first use reads "Config/LoggerConfig" and belongs on the main thread.
class LogManager {
 public:
  // Makes the logger when there is none of that name; only then does `levelFunc` count.
  static Logger& GetLogger(std::string_view name, Logger::LevelFunc levelFunc = nullptr);

  // Adds a logger of a fixed level, unless the name is taken.
  static void CreateLogger(std::string_view name, LogLevel level);

  static LogLevel GlobalLevel();
  static void SetGlobalLevel(LogLevel level);

  // Each gives nothing when the log would drop its level.
  static std::optional<LogMethod> At(ILog& log, LogLevel level);
  static std::optional<LogMethod> Debug(ILog& log) { return At(log, LogLevel::Debug); }
  static std::optional<LogMethod> Info(ILog& log) { return At(log, LogLevel::Info); }
  static std::optional<LogMethod> Warn(ILog& log) { return At(log, LogLevel::Warn); }
  static std::optional<LogMethod> Error(ILog& log) { return At(log, LogLevel::Error); }
  static std::optional<LogMethod> Fatal(ILog& log) { return At(log, LogLevel::Fatal); }
};

}  // namespace morvane::sdk
