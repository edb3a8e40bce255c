#pragma once

#include "engine/core/names.h"
#include "engine/core/ref.h"
#include "sdk/foundation/logging/log_manager.h"

namespace morvane {
class SceneObject;
}

namespace morvane::sdk {

// Whom an entry comes from, and so which logger it goes to. One that is null or gone writes nothing.
class LogSource {
 public:
  // Any object: the logger named after its type.
  template <class T>
  LogSource(const T* object) : log(object ? &LogManager::GetLogger(TypeName(typeid(*object))) : nullptr) {}

  // A scene object: the logger of its name, with the object as the context.
  LogSource(const SceneObject* object);
  LogSource(const SceneObject& object) : LogSource(&object) {}

  template <class T>
  LogSource(const Ref<T>& object) : LogSource(static_cast<const T*>(object.Get())) {}

  LogSource(ILog& log) : log(&log) {}

  // Any of those with another context: `LogExtensions::Warn({this, *popup}, "...")`.
  LogSource(const LogSource& source, const Object& context) : log(source.log), context(&context) {}

  void Write(LogLevel level, std::string_view message, std::exception_ptr exception = nullptr) const;

  template <class... Args>
  void WriteFormat(LogLevel level, fmt::format_string<const Args&...> format, const Args&... args) const {
    const std::optional<LogMethod> method = Method(level);
    if (!method) return;
    context ? method->CallFormat(*context, format, args...) : method->CallFormat(format, args...);
  }

 private:
  std::optional<LogMethod> Method(LogLevel level) const;

  ILog* log = nullptr;
  const Object* context = nullptr;
};

// Logging for code that has no logger of its own: `LogExtensions::Warn(this, "...")` writes under the name of
// the class, and `LogExtensions::Warn(Self(), "...")` under that of the scene object.
class LogExtensions {
 public:
  static void Debug(const LogSource& source, std::string_view message) {
    source.Write(LogLevel::Debug, message);
  }
  static void Info(const LogSource& source, std::string_view message) {
    source.Write(LogLevel::Info, message);
  }
  static void Warn(const LogSource& source, std::string_view message) {
    source.Write(LogLevel::Warn, message);
  }
  static void Error(const LogSource& source, std::string_view message) {
    source.Write(LogLevel::Error, message);
  }
  static void Fatal(const LogSource& source, std::string_view message) {
    source.Write(LogLevel::Fatal, message);
  }

  template <class... Args>
  static void DebugFormat(const LogSource& source, fmt::format_string<const Args&...> format,
                          const Args&... args) {
    source.WriteFormat(LogLevel::Debug, format, args...);
  }
  template <class... Args>
  static void InfoFormat(const LogSource& source, fmt::format_string<const Args&...> format,
                         const Args&... args) {
    source.WriteFormat(LogLevel::Info, format, args...);
  }
  template <class... Args>
  static void WarnFormat(const LogSource& source, fmt::format_string<const Args&...> format,
                         const Args&... args) {
    source.WriteFormat(LogLevel::Warn, format, args...);
  }
  template <class... Args>
  static void ErrorFormat(const LogSource& source, fmt::format_string<const Args&...> format,
                          const Args&... args) {
    source.WriteFormat(LogLevel::Error, format, args...);
  }
  template <class... Args>
  static void FatalFormat(const LogSource& source, fmt::format_string<const Args&...> format,
                          const Args&... args) {
    source.WriteFormat(LogLevel::Fatal, format, args...);
  }

  // Writes the message and the exception at Fatal, under the name of the exception's class or of the context.
  static void Log(const std::exception_ptr& exception, std::string_view message);
  static void Log(const std::exception_ptr& exception, std::string_view message, const SceneObject& context);
};

}  // namespace morvane::sdk
