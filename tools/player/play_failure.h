#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace morvane::playtest {

// The player could not do what was asked. The text says what was tried and what stood in the way.
class PlayFailure : public std::runtime_error {
 public:
  template <class... Args>
  explicit PlayFailure(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace morvane::playtest
