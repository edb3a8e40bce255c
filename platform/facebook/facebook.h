#pragma once

#include <string>

#include "engine/core/callback.h"

namespace morvane::platform {

// The Facebook SDK. It calls back on the main thread.
class IFacebook {
 public:
  virtual ~IFacebook() = default;

  // From its settings; it may be blank.
  virtual std::string AppId() const = 0;

  // `onInitComplete` is called whether or not the start went well: `IsInitialized` tells. `onHideEngine`
  // hears false when a dialog of Facebook's covers the game, and true when the game is shown again.
  virtual void Init(Callback<> onInitComplete, Callback<bool> onHideEngine) = 0;
  virtual bool IsInitialized() const = 0;

  virtual void ActivateApp() = 0;
};

}  // namespace morvane::platform
