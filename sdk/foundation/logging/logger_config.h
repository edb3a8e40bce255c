#pragma once

#include "engine/content/fields.h"
#include "sdk/foundation/logging/log_level.h"

namespace morvane::sdk {

// The level that a logger should have for each place that its entries can go to.
struct LoggerSettings {
  LogLevel consoleLogLevel = LogLevel::Debug;
  LogLevel fileLogLevel = LogLevel::Debug;
  LogLevel reportLogLevel = LogLevel::Debug;
};

// Lists a logger for a tool that builds the settings. It has no effect on a run.
struct AddToLoggerConfigAttribute {
  std::string name;
  LoggerSettings loggerSettings;
};

// Fixes the levels of the loggers that it names.
class LoggerConfig final : public Asset {
 public:
  void Describe(Fields& fields) override { fields.Optional("Loggers", loggers); }

  std::map<std::string, LogLevel> loggers;
};

}  // namespace morvane::sdk
