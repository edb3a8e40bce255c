#pragma once

#include <vector>

#include "engine/content/reader.h"
#include "engine/core/callback.h"

namespace morvane {

// Calls that content has set up, made in the order written:
//
//   onClick:
//     - {target: Hud, call: HomeButtonPressed}
//     - {target: Lamp, call: SetActive, with: false}
//
// `call` is `SetActive`, `Destroy`, or a `Fields::Method` of one of the target's components. `Type.Method`
// picks the component. Without a `target` it is the object itself. A target that is gone is skipped.
class EventList {
 public:
  void Invoke() const;
  bool Empty() const { return calls.empty(); }

 private:
  friend struct Codec<EventList>;
  std::vector<Callback<>> calls;
};

template <>
struct Codec<EventList> {
  static void Read(const Node& node, EventList& list, Reader& reader);
};

}  // namespace morvane
