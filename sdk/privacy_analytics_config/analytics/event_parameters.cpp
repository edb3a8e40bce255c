/*
 * Turns an event value into text by visiting whichever alternative it holds.
 */
#include "sdk/privacy_analytics_config/analytics/event_parameters.h"

#include "sdk/privacy_analytics_config/common/text_forms.h"

namespace morvane::sdk {

std::string TextOf(const EventValue& value) {
  return std::visit(
      []<class T>(const T& held) -> std::string {
        if constexpr (std::is_same_v<T, std::monostate>) {
          return "";
        } else if constexpr (std::is_same_v<T, bool>) {
          // Bools are caught before the general branch, where fmt would write "true" instead of
          // "True".
          return TrueOrFalse(held);
        } else {
          return fmt::to_string(held);
        }
      },
      value);
}

}  // namespace morvane::sdk
