/*
 * Gives a stored text a type on demand. A text of the wrong form is never replaced by a default:
 * it ends in `Refuse`, which throws.
 */
#include "platform/remote_values/remote_value.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/text.h"

namespace morvane::platform {

bool RemoteValue::BooleanValue() const {
  // Only these two exact spellings count, so `True` and `1` are refused.
  if (text != "true" && text != "false") Refuse("true or false");
  return text == "true";
}

int64_t RemoteValue::LongValue() const {
  const std::optional<int64_t> number = ParseNumber<int64_t>(text);
  if (!number) Refuse("a whole number");
  return *number;
}

double RemoteValue::DoubleValue() const {
  const std::optional<double> number = ParseNumber<double>(text);
  if (!number || !std::isfinite(*number)) Refuse("a number");
  return *number;
}

void RemoteValue::Refuse(std::string_view wanted) const {
  throw RemoteValueError(fmt::format("The remote value of \"{}\" is not {}: {}", key, wanted, text));
}

}  // namespace morvane::platform
