#pragma once

#include <string_view>

namespace morvane::sdk {

// One value of the advertising module's store: a bool, an int or a double.
template <class T>
struct StoredProperty {
  T Get() const;
  void Set(T value) const;

  std::string_view key;
  T whenAbsent{};
};

}  // namespace morvane::sdk
