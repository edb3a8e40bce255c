#pragma once

#include "engine/core/event.h"
#include "engine/scene/event_list.h"

namespace morvane {

// An event that both code and content listen to. In content it is an `EventList`, whose calls come first and
// are not given the arguments.
template <class... Args>
class UiEvent : public Event<Args...> {};

template <class... Args>
struct Codec<UiEvent<Args...>> {
  static void Read(const Node& node, UiEvent<Args...>& event, Reader& reader) {
    const auto calls = std::make_shared<EventList>();
    reader.Read(node, *calls);
    event.Add([calls](Args...) { calls->Invoke(); });
  }
};

}  // namespace morvane
