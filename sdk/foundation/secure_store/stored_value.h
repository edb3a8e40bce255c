#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/date_time.h"

namespace morvane::sdk {

class StoredValue;
struct StoredEntry;

// The stored class of a value that may be anything.
inline constexpr std::string_view kObjectClass = "System.Object";

// A stored value was asked for as a type that it is not.
class InvalidCastError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A value of an enumeration, with the name of its stored class.
struct StoredEnum {
  std::string className;
  std::int32_t value = 0;

  bool operator==(const StoredEnum&) const = default;
};

// A list whose items are all of the stored class `of`.
struct StoredList {
  std::string of{kObjectClass};
  std::vector<StoredValue> items;

  bool operator==(const StoredList&) const;
};

// A map from texts to values of the stored class `of`. It keeps the order in which the keys came.
struct StoredMap {
  std::string of{kObjectClass};
  std::vector<StoredEntry> entries;

  const StoredValue* Find(std::string_view key) const;
  void Set(std::string_view key, StoredValue value);
  bool Remove(std::string_view key);
  void Clear();

  bool operator==(const StoredMap&) const;
};

// An object of one of the modules' own classes.
struct StoredRecord {
  std::string className;
  StoredMap members;

  bool operator==(const StoredRecord&) const = default;
};

// Anything that a store can hold, as plain data. The default value is none.
class StoredValue {
 public:
  using Variant =
      std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::uint64_t, float, double, DateTime,
                   TimeSpan, std::string, StoredEnum, StoredList, StoredMap, StoredRecord>;

  StoredValue() = default;

  template <class T>
    requires(!std::same_as<std::remove_cvref_t<T>, StoredValue> && std::constructible_from<Variant, T>)
  StoredValue(T&& value) : data(std::forward<T>(value)) {}

  bool IsNull() const { return data.index() == 0; }

  // The value when it is exactly a T. Numbers are never converted.
  template <class T>
  const T* GetIf() const {
    return std::get_if<T>(&data);
  }

  // As GetIf, but throws InvalidCastError.
  template <class T>
  const T& As() const {
    if (const T* value = GetIf<T>()) return *value;
    ThrowInvalidCast(T{});
  }

  const Variant& Data() const { return data; }

  // Such as "System.Int32", or "null".
  std::string ClassName() const;

  bool operator==(const StoredValue&) const = default;

 private:
  [[noreturn]] void ThrowInvalidCast(const StoredValue& wanted) const;

  Variant data;
};

// One key of a map or one member of a record.
struct StoredEntry {
  std::string key;
  StoredValue value;

  bool operator==(const StoredEntry&) const = default;
};

}  // namespace morvane::sdk
