#pragma once

#include "engine/core/per_run.h"

namespace morvane::sdk {

// Gives `T` one instance for the run, made at first use by its public default constructor. That constructor
// must not ask for the instance.
template <class T>
class Singleton {
 public:
  static T& Instance() { return *instance; }

 private:
  static inline PerRun<T> instance;
};

}  // namespace morvane::sdk
