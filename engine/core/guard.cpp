/*
 * Hands the exception in flight to the log, so call it only while one is being handled.
 */
#include "engine/core/guard.h"

#include "engine/core/log.h"

namespace morvane {

void LogCurrentException(const Object* culprit) {
  Log::Exception(std::current_exception(), culprit ? culprit->Label() : "");
}

}  // namespace morvane
