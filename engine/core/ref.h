#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "engine/core/object.h"

namespace morvane {

// Thrown when a `Ref` is used that is empty or whose object is gone.
class MissingReference : public std::logic_error {
 public:
  explicit MissingReference(const std::type_info& pointerType);
};

// A reference that does not own and cannot dangle: it tests false once its object is destroyed, and throws
// when it is used then. Whatever is kept beyond the present call is kept as one of these.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : object(object), life(object ? object->Life() : Lifetime()) {}

  // For an interface, which lives as long as the object that implements it.
  Ref(T* object, Lifetime life) : object(object), life(std::move(life)) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : object(other.Get()), life(other.Life()) {}

  // The object, or null.
  T* Get() const { return life.Alive() ? object : nullptr; }
  const Lifetime& Life() const { return life; }
  explicit operator bool() const { return Get() != nullptr; }

  T* operator->() const { return &**this; }
  T& operator*() const {
    if (T* live = Get()) return *live;
    throw MissingReference(typeid(T*));
  }

  // The same object as another type, or an empty reference when it is not one.
  template <class U>
  Ref<U> As() const {
    return {dynamic_cast<U*>(Get()), life};
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* object = nullptr;
  Lifetime life;
};

}  // namespace morvane
