#pragma once

#include "engine/core/event.h"

namespace morvane::sdk {

// An event without arguments, for a static member: it starts every run without subscribers.
class GameEvent {
 public:
  void Subscribe(Callback<> callback) const { event.Add(std::move(callback)); }
  void Raise() const { event.Raise(); }

 private:
  StaticEvent<> event;
};

}  // namespace morvane::sdk
