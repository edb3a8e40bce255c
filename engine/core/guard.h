#pragma once

#include "engine/core/ref.h"

namespace morvane {

// Logs the exception being handled, under the label of `culprit` if there still is one.
void LogCurrentException(const Object* culprit);

// Runs code that the engine does not trust with the rest of the frame. What it throws is logged as the fault
// of `culprit`, which may be empty. Tells whether it ran to its end.
template <class Action>
bool Guarded(const Ref<const Object>& culprit, Action&& action) {
  try {
    action();
    return true;
  } catch (...) {
    LogCurrentException(culprit.Get());
    return false;
  }
}

}  // namespace morvane
