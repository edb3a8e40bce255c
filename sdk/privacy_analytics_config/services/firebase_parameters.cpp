/*
 * Converts event parameters to the three value types that Firebase takes, and turns them back into
 * text for the log.
 */
#include "sdk/privacy_analytics_config/services/firebase_parameters.h"

#include <optional>

namespace morvane::sdk {
namespace {

using Value = std::optional<decltype(platform::FirebaseParameter::value)>;

// Converts the value of one parameter.
struct Converter {
  Value operator()(int32_t number) const { return int64_t{number}; }
  Value operator()(int64_t number) const { return number; }
  Value operator()(float number) const { return double{number}; }
  Value operator()(double number) const { return number; }
  Value operator()(const std::string& text) const { return text; }

  Value operator()(uint64_t number) const {
    log.Warn("Parameter " + key + " is ulong. Casted to long");
    // The largest uint64_t becomes -1; values up to the int64_t maximum are unchanged.
    return static_cast<int64_t>(number);
  }

  Value operator()(uint32_t number) const {
    log.Warn("Parameter " + key + " is uint. Casted to int");
    // Goes through int32_t first, so 3000000000 becomes -1294967296 although an int64_t could hold
    // it.
    return int64_t{static_cast<int32_t>(number)};
  }

  // A bool lands here and not in the int32_t overload, because an exact template match beats a
  // promotion.
  Value operator()(const auto&) const {
    log.Error("Parameter " + key + " isn't int, float, long, double or string. Thus it won't be sent");
    return std::nullopt;
  }

  const std::string& key;
  ILog& log;
};

}  // namespace

std::vector<platform::FirebaseParameter> ToFirebaseParameters(const EventParameters& parameters, ILog& log) {
  std::vector<platform::FirebaseParameter> converted;
  for (const auto& [key, value] : parameters) {
    // Tests whether there is a value, not what it is, so 0 and empty text are still sent.
    if (const Value fit = std::visit(Converter{key, log}, value)) converted.push_back({key, *fit});
  }
  return converted;
}

std::string TextOf(const platform::FirebaseParameter& parameter) {
  return std::visit([](const auto& value) { return fmt::to_string(value); }, parameter.value);
}

}  // namespace morvane::sdk
