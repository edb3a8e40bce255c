#pragma once

#include <vector>

#include "engine/core/per_run.h"

namespace morvane {

// The live components that a system works on, in the order of joining. Each joins in its `OnEnable` and
// leaves in its `OnDisable`, so none of them dangles.
template <class T>
class Roster {
 public:
  static void Join(T& member) { members->push_back(&member); }
  static void Leave(T& member) { std::erase(*members, &member); }

  // Copy it first if the loop can switch anything on or off. A copy holds until the frame next destroys.
  static const std::vector<T*>& All() { return *members; }

 private:
  static inline PerRun<std::vector<T*>> members;
};

}  // namespace morvane
