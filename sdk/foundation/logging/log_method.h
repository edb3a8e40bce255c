#pragma once

#include "sdk/foundation/logging/logger.h"

namespace morvane::sdk {

// A log bound to one level, so that a caller can test the level once before it builds a costly message.
// The forms with a context write only to a `Logger`.
struct LogMethod {
  void Call(std::string_view message, std::exception_ptr exception = nullptr) const {
    log->Write(logType, message, std::move(exception));
  }

  void Call(const Object& context, std::string_view message, std::exception_ptr exception = nullptr) const {
    if (TakesContext()) log->Write(logType, message, {std::move(exception), &context});
  }

  template <class... Args>
  void CallFormat(fmt::format_string<const Args&...> format, const Args&... args) const {
    log->WriteFormat(logType, format, fmt::make_format_args(args...));
  }

  template <class... Args>
  void CallFormat(const Object& context, fmt::format_string<const Args&...> format,
                  const Args&... args) const {
    if (TakesContext()) log->WriteFormat(logType, format, fmt::make_format_args(args...), context);
  }

  bool TakesContext() const { return dynamic_cast<Logger*>(log) != nullptr; }

  ILog* log;
  LogLevel logType;
};

}  // namespace morvane::sdk
