#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace morvane {

// Something to call later. Calling one that is empty, or whose owner is gone, does nothing.
//
//   Callback<int> a{this, &Hud::ShowCount};         // Equal to any other of this owner and method.
//   Callback<int> b{this, [this](int n) { ... }};   // Equal to its copies only.
//   Callback<int> c = [](int n) { ... };            // No owner, so it must not capture `this`.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class Function>
    requires(!std::same_as<Function, Callback> && std::invocable<Function&, Args...>)
  Callback(Function function) {
    if constexpr (std::is_pointer_v<Function>) Identify(function);
    Hold(std::move(function));
  }

  template <class Owner, class Function>
  Callback(Owner* owner, Function function) : owner(owner), ownerAddress(static_cast<const Object*>(owner)) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      Identify(function);
      Hold([owner, function](Args... args) { (owner->*function)(std::forward<Args>(args)...); });
    } else {
      Hold(std::move(function));
    }
  }

  void operator()(Args... args) const {
    if (!*this) return;
    const auto running = function;  // The call may overwrite this very callback.
    (*running)(std::forward<Args>(args)...);
  }

  // Whether a call would reach anyone.
  explicit operator bool() const { return function && (!ownerAddress || owner); }
  const Ref<const Object>& Owner() const { return owner; }

  bool operator==(const Callback& other) const {
    if (function == other.function) return true;
    return code != Code{} && code == other.code && ownerAddress == other.ownerAddress && owner == other.owner;
  }

 private:
  // The bytes of a pointer to a function or method. All zero for a lambda.
  using Code = std::array<std::byte, 2 * sizeof(void*)>;

  template <class Pointer>
  void Identify(Pointer pointer) {
    static_assert(sizeof pointer <= sizeof code);
    std::memcpy(code.data(), &pointer, sizeof pointer);
  }

  void Hold(std::function<void(Args...)> target) {
    if (target) function = std::make_shared<const std::function<void(Args...)>>(std::move(target));
  }

  std::shared_ptr<const std::function<void(Args...)>> function;
  Ref<const Object> owner;
  const void* ownerAddress = nullptr;
  Code code{};
};

}  // namespace morvane
