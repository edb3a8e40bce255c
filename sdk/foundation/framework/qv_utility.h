#pragma once

#include "engine/content/resources.h"
#include "engine/core/names.h"
#include "engine/core/per_run.h"

namespace morvane::sdk {

// Finds settings.
class QVUtility {
 public:
  // The asset "Config/<the type's name>", or none. Once found, it costs no more than a test to ask again.
  template <class T>
  static Ref<T> LoadConfig() {
    Ref<T>& config = *loaded<T>;
    if (!config) config = Resources::Load<T>("Config/" + TypeName<T>());
    return config;
  }

 private:
  template <class T>
  static inline PerRun<Ref<T>> loaded;
};

}  // namespace morvane::sdk
