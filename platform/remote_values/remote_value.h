#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

namespace morvane::platform {

// A remote value, or the file of them, is not of the form asked for. The message names the key or the file.
class RemoteValueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A value as a remote-configuration service keeps it: a text that its reader gives a type.
class RemoteValue {
 public:
  RemoteValue(std::string key, std::string text) : key(std::move(key)), text(std::move(text)) {}

  // These throw `RemoteValueError` when the text does not spell such a value.
  bool BooleanValue() const;
  int64_t LongValue() const;
  double DoubleValue() const;

  const std::string& StringValue() const { return text; }

 private:
  [[noreturn]] void Refuse(std::string_view wanted) const;

  std::string key;
  std::string text;
};

// The texts of remote values, by key.
using RemoteTexts = std::map<std::string, std::string>;

}  // namespace morvane::platform
