/*
 * Filters entries by level and writes those that pass to the engine's log. `Write` and
 * `WriteFormat` test `IsEnabled` and hand the finished text to `Emit`, which adds the application
 * identifier and the context. An exception follows as a separate entry.
 */
#include "sdk/foundation/logging/logger.h"

#include "engine/core/app_info.h"
#include "engine/core/log.h"
#include "sdk/foundation/logging/log_manager.h"

namespace morvane::sdk {
namespace {

LogKind KindOf(LogLevel level) {
  if (level >= LogLevel::Error) return LogKind::Error;
  return level == LogLevel::Warn ? LogKind::Warning : LogKind::Plain;
}

}  // namespace

bool ILog::IsEnabled(LogLevel level) const {
  // Both thresholds must let the entry through. With the global level at Info and the logger's at
  // Warn, an Info entry is dropped and a Warn entry passes. A threshold of Off drops everything.
  return level < LogLevel::Off && LogManager::GlobalLevel() <= level && Level() <= level;
}

void ILog::Write(LogLevel level, std::string_view message, const LogDetails& more) {
  if (IsEnabled(level)) Emit(level, message, false, more);
}

void ILog::WriteFormat(LogLevel level, fmt::string_view format, fmt::format_args args,
                       const LogDetails& more) {
  // The text is formatted only after the test, so a dropped entry costs no formatting.
  if (IsEnabled(level)) Emit(level, fmt::vformat(format, args), true, more);
}

// The default is the function and not its present value, so such a logger follows later calls of
// `SetGlobalLevel`.
Logger::Logger(std::string name, LevelFunc levelFunc)
    : name(std::move(name)),
      levelFunc(levelFunc ? std::move(levelFunc) : &LogManager::GlobalLevel),
      applicationIdentifier(AppInfo::Current().identifier) {}

Logger::Logger(std::string name, LogLevel level) : Logger(std::move(name), [level] { return level; }) {}

void Logger::Emit(LogLevel level, std::string_view message, bool formatted, const LogDetails& more) {
  std::string text = fmt::format("{}{}\n[{}]{}", level == LogLevel::Fatal ? "[!] " : "", message,
                                 applicationIdentifier, formatted ? " " : "");
  // A context labelled like the logger is left out, since the entry already carries that name.
  if (more.context && more.context->Label() != name) text += "\nat " + more.context->Label();
  Log::Write({KindOf(level), name, std::move(text)});
  if (more.exception) Log::Exception(more.exception, name);
}

}  // namespace morvane::sdk
