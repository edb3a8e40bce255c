/*
 * Finds the logger for an entry's source and passes the entry on if its level is enabled. A
 * `LogSource` settles on its logger when it is made; `Write` asks `Method` about the level first,
 * then calls with the context if there is one.
 */
#include "sdk/foundation/logging/log_extensions.h"

#include "engine/scene/scene_object.h"

namespace morvane::sdk {
namespace {

// Throws the exception again only to learn its class: `typeid` on the caught reference gives the
// type that was thrown, not `std::exception`. The pointer must not be null, which `Log` tests
// beforehand.
std::string SourceOf(const std::exception_ptr& exception) {
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& error) {
    return TypeName(typeid(error));
  } catch (...) {
    return "Exception";
  }
}

}  // namespace

LogSource::LogSource(const SceneObject* object)
    : log(object ? &LogManager::GetLogger(object->Name()) : nullptr), context(object) {}

void LogSource::Write(LogLevel level, std::string_view message, std::exception_ptr exception) const {
  const std::optional<LogMethod> method = Method(level);
  if (!method) return;
  context ? method->Call(*context, message, std::move(exception))
          : method->Call(message, std::move(exception));
}

std::optional<LogMethod> LogSource::Method(LogLevel level) const {
  return log ? LogManager::At(*log, level) : std::nullopt;
}

void LogExtensions::Log(const std::exception_ptr& exception, std::string_view message) {
  if (exception) LogManager::GetLogger(SourceOf(exception)).Fatal(message, exception);
}

void LogExtensions::Log(const std::exception_ptr& exception, std::string_view message,
                        const SceneObject& context) {
  if (exception) LogSource(context).Write(LogLevel::Fatal, message, exception);
}

}  // namespace morvane::sdk
