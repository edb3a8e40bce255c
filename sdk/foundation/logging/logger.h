#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string>

#include "engine/core/object.h"
#include "sdk/foundation/logging/log_level.h"

namespace morvane::sdk {

// What may go with a message: an exception, which becomes an entry of its own, and the object concerned.
struct LogDetails {
  LogDetails(std::exception_ptr exception = nullptr, const Object* context = nullptr)
      : exception(std::move(exception)), context(context) {}
  LogDetails(const Object& context) : context(&context) {}

  std::exception_ptr exception;
  const Object* context = nullptr;
};

// Where the SDK writes its diagnostics. A level is written when both the global level and the log's own
// allow it, and no text is built otherwise.
class ILog {
 public:
  virtual ~ILog() = default;

  virtual LogLevel Level() const = 0;

  void Debug(std::string_view message, const LogDetails& more = {}) { Write(LogLevel::Debug, message, more); }
  void Info(std::string_view message, const LogDetails& more = {}) { Write(LogLevel::Info, message, more); }
  void Warn(std::string_view message, const LogDetails& more = {}) { Write(LogLevel::Warn, message, more); }
  void Error(std::string_view message, const LogDetails& more = {}) { Write(LogLevel::Error, message, more); }
  void Fatal(std::string_view message, const LogDetails& more = {}) { Write(LogLevel::Fatal, message, more); }

  template <class... Args>
  void DebugFormat(fmt::format_string<const Args&...> format, const Args&... args) {
    WriteFormat(LogLevel::Debug, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  void InfoFormat(fmt::format_string<const Args&...> format, const Args&... args) {
    WriteFormat(LogLevel::Info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  void WarnFormat(fmt::format_string<const Args&...> format, const Args&... args) {
    WriteFormat(LogLevel::Warn, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  void ErrorFormat(fmt::format_string<const Args&...> format, const Args&... args) {
    WriteFormat(LogLevel::Error, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  void FatalFormat(fmt::format_string<const Args&...> format, const Args&... args) {
    WriteFormat(LogLevel::Fatal, format, fmt::make_format_args(args...));
  }

  bool IsEnabled(LogLevel level) const;
  bool IsDebugEnabled() const { return IsEnabled(LogLevel::Debug); }
  bool IsInfoEnabled() const { return IsEnabled(LogLevel::Info); }
  bool IsWarnEnabled() const { return IsEnabled(LogLevel::Warn); }
  bool IsErrorEnabled() const { return IsEnabled(LogLevel::Error); }
  bool IsFatalEnabled() const { return IsEnabled(LogLevel::Fatal); }

  void Write(LogLevel level, std::string_view message, const LogDetails& more = {});
  void WriteFormat(LogLevel level, fmt::string_view format, fmt::format_args args,
                   const LogDetails& more = {});

 protected:
  // Is given only what is enabled.
  virtual void Emit(LogLevel level, std::string_view message, bool formatted, const LogDetails& more) = 0;
};

// Writes to the engine log, with its name as the tag and the application's identifier under each message.
class Logger final : public ILog {
 public:
  using LevelFunc = std::function<LogLevel()>;

  // Without a function, it follows the global level.
  Logger(std::string name, LevelFunc levelFunc);
  Logger(std::string name, LogLevel level);

  const std::string& Name() const { return name; }
  LogLevel Level() const override { return levelFunc(); }

 private:
  void Emit(LogLevel level, std::string_view message, bool formatted, const LogDetails& more) override;

  std::string name;
  LevelFunc levelFunc;
  std::string applicationIdentifier;
};

}  // namespace morvane::sdk
