#pragma once

#include <functional>

#include "sdk/foundation/framework/managers/engine_main_thread_dispatcher.h"

namespace morvane::sdk {

// A callback to give to an outside SDK. Whichever thread calls it, the method runs on the main thread, in
// the order of all such calls, and only if its owner is still there.
template <class Owner, class... Args>
std::function<void(Args...)> OnMainThread(Owner* owner, void (Owner::*method)(Args...)) {
  return [callback = Callback<Args...>(owner, method)](Args... args) {
    EngineMainThreadDispatcher::Enqueue([callback, args...] { callback(args...); });
  };
}

}  // namespace morvane::sdk
