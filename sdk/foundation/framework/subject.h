#pragma once

#include "engine/core/event.h"

namespace morvane::sdk {

// A value that tells its subscribers when it changes.
template <class T>
class Subject {
 public:
  // The flag is true for the call that `Subscribe` makes at once, and false for a change.
  using SubscriptionCallback = Callback<bool, const T&>;

  explicit Subject(T value = {}) : value(std::move(value)) {}

  const T& Value() const { return value; }
  operator const T&() const { return value; }

  // Every subscriber hears this value, even if an earlier one has meanwhile set another.
  void SetValue(T newValue) {
    if (newValue == value) return;
    value = newValue;
    changed.Raise(false, newValue);
  }

  void Subscribe(const SubscriptionCallback& callback) const {
    changed.Add(callback);
    callback(true, T(value));
  }

  void Unsubscribe(const SubscriptionCallback& callback) const { changed.Remove(callback); }

 private:
  mutable Event<bool, const T&> changed;
  T value;
};

}  // namespace morvane::sdk
