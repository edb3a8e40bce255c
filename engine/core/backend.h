#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/core/names.h"
#include "engine/core/per_run.h"

namespace morvane {

// This run's implementation of an interface to the outside world. The program chooses it at launch, and a
// test may then put its own in place. Nobody else knows which one it is.
template <class Interface>
class Backend {
 public:
  static void Install(std::shared_ptr<Interface> implementation) { *installed = std::move(implementation); }

  template <class Implementation, class... Args>
  static Implementation& Emplace(Args&&... args) {
    const auto implementation = std::make_shared<Implementation>(std::forward<Args>(args)...);
    Install(implementation);
    return *implementation;
  }

  // Null when none is installed.
  static Interface* Find() { return installed->get(); }

  static Interface& Get() {
    if (Interface* implementation = Find()) return *implementation;
    throw std::logic_error("No " + TypeName<Interface>() + " is installed");
  }

 private:
  static inline PerRun<std::shared_ptr<Interface>> installed;
};

}  // namespace morvane
