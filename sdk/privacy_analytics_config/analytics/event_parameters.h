#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace morvane::sdk {

// The value of an event's parameter; the first alternative is none. Each service says which types it sends.
using EventValue =
    std::variant<std::monostate, bool, int32_t, uint32_t, int64_t, uint64_t, float, double, std::string>;

// An event's parameters by name, in the order in which they are sent: `{{"LevelID", "7"}, {"value", 0.02}}`.
using EventParameters = std::vector<std::pair<std::string, EventValue>>;

// None is the empty text.
std::string TextOf(const EventValue& value);

}  // namespace morvane::sdk
