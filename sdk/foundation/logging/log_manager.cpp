/*
 * Keeps the run's named loggers and the global level in one registry. `GetLogger` and
 * `CreateLogger` both go through `FindOrAdd`, so whatever names a logger first, the config
 * included, decides its level.
 */
#include "sdk/foundation/logging/log_manager.h"

#include <atomic>
#include <map>
#include <mutex>

#include "engine/content/resources.h"
#include "engine/core/per_run.h"
#include "sdk/foundation/logging/logger_config.h"

namespace morvane::sdk {
namespace {

// Locked, because outside SDKs call back on threads of their own, and those callbacks log.
struct Registry {
  Registry() {
    if (const auto config = Resources::Load<LoggerConfig>("Config/LoggerConfig")) {
      for (const auto& [name, level] : config->loggers) loggers.try_emplace(name, name, level);
    }
  }

  template <class LevelSource>
  Logger& FindOrAdd(std::string_view name, LevelSource level) {
    const std::scoped_lock lock(mutex);
    // An existing logger is left as it is and `level` is ignored. The reference stays good after
    // the lock is released, because a `std::map` does not move its elements when others are added.
    return loggers.try_emplace(std::string(name), std::string(name), std::move(level)).first->second;
  }

  std::mutex mutex;
  std::map<std::string, Logger> loggers;
  // Read and set without the mutex, hence atomic.
  std::atomic<LogLevel> globalLevel = LogLevel::Debug;
};

PerRun<Registry> registry;

}  // namespace

Logger& LogManager::GetLogger(std::string_view name, Logger::LevelFunc levelFunc) {
  return registry->FindOrAdd(name, std::move(levelFunc));
}

void LogManager::CreateLogger(std::string_view name, LogLevel level) {
  registry->FindOrAdd(name, level);
}

LogLevel LogManager::GlobalLevel() {
  return registry->globalLevel;
}

void LogManager::SetGlobalLevel(LogLevel level) {
  registry->globalLevel = level;
}

std::optional<LogMethod> LogManager::At(ILog& log, LogLevel level) {
  if (!log.IsEnabled(level)) return std::nullopt;
  return LogMethod{&log, level};
}

}  // namespace morvane::sdk
