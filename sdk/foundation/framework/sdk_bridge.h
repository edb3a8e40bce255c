#pragma once

#include "engine/core/names.h"
#include "sdk/foundation/framework/static_front.h"

namespace morvane::sdk {

// The base of a class that starts an outside SDK. It always needs the network. Its load hook is `Initialize`.
template <class T>
class SDKBridge : public StaticFront<T> {
 protected:
  explicit SDKBridge(std::string_view loggerName = TypeName<T>())
      : StaticFront<T>(loggerName, [] { return T::InitializeHandler().RequireNetwork(LogLevel::Error); }) {}
};

}  // namespace morvane::sdk
