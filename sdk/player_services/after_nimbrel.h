#pragma once

#include "engine/core/names.h"
#include "sdk/privacy_analytics_config/remote_config/nimbrel.h"

namespace morvane::sdk {

// Goes on with a module's start once remote configuration has answered, well or badly.
template <class TModule>
void AfterNimbrel(Callback<> goOn) {
  if (!Nimbrel::Ready()) {
    TModule::Logger().WarnFormat("Nimbrel is required for {0}. Will continue after Nimbrel initialization",
                                 TypeName<TModule>());
  }
  Nimbrel::WhenReady([goOn = std::move(goOn)](InitializationResult) { goOn(); });
}

}  // namespace morvane::sdk
