#pragma once

#include <fmt/format.h>

#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace morvane {

enum class LogKind { Plain, Warning, Error, Exception };

struct LogEntry {
  LogKind kind = LogKind::Plain;
  std::string tag;  // Who speaks. May be empty.
  std::string text;
};

// Where entries go. `Write` is called from any thread, but never from two at once.
class ILogSink {
 public:
  virtual ~ILogSink() = default;
  virtual void Write(const LogEntry& entry) = 0;
};

// The engine log. Any thread may write to it at any time.
class Log {
 public:
  // Sends the log to the sinks while it exists. Without one, entries are dropped.
  class Scope {
   public:
    explicit Scope(std::vector<std::shared_ptr<ILogSink>> sinks);
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope();

   private:
    std::vector<std::shared_ptr<ILogSink>> outerSinks;
  };

  static void Write(const LogEntry& entry);

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write({LogKind::Plain, {}, fmt::format(format, std::forward<Args>(args)...)});
  }

  template <class... Args>
  static void Warn(fmt::format_string<Args...> format, Args&&... args) {
    Write({LogKind::Warning, {}, fmt::format(format, std::forward<Args>(args)...)});
  }

  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write({LogKind::Error, {}, fmt::format(format, std::forward<Args>(args)...)});
  }

  static void Exception(const std::exception_ptr& error, std::string tag = {});
};

// What an exception says of itself.
std::string MessageOf(const std::exception_ptr& error);

}  // namespace morvane
