/*
 * Passes the audio library's messages to the engine log after reading the current settings anew,
 * so a changed level applies from the next message.
 */
#include "sdk/player_services/audio/log_wrapper.h"

#include "engine/core/log.h"
#include "sdk/player_services/audio/cantorel.h"

namespace morvane::sdk {
namespace {

// Without settings it falls back to VERBOSE, at which both warnings and errors are written.
CantorelLogInfo LogInfo() {
  const Ref<CantorelSettings> settings = Cantorel::Settings();
  return settings ? settings->audioService.logInfo : CantorelLogInfo::VERBOSE;
}

}  // namespace

void LogWrapper::Warning(std::string_view message) {
  if (!IsSupressed() && LogInfo() != CantorelLogInfo::ERROR) morvane::Log::Warn("{}", message);
}

void LogWrapper::Error(std::string_view message) {
  if (LogInfo() == CantorelLogInfo::VERBOSE || LogInfo() == CantorelLogInfo::ERROR)
    morvane::Log::Error("{}", message);
}

bool LogWrapper::IsSupressed() {
  return LogInfo() == CantorelLogInfo::SURPRESS;
}

}  // namespace morvane::sdk
