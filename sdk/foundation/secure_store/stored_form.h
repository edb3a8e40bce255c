#pragma once

#include <map>
#include <optional>

#include "sdk/foundation/secure_store/stored_value.h"

namespace morvane::sdk {

// How a C++ type is kept in a store. This one serves the types that a StoredValue holds as they are.
template <class T>
struct StoredForm {
  static StoredValue To(const T& value) { return value; }
  static T From(const StoredValue& stored) { return stored.As<T>(); }
};

template <class T>
StoredValue ToStored(const T& value) {
  return StoredForm<std::decay_t<const T>>::To(value);
}

// Throws InvalidCastError when the value is of another type. None reads as an empty text, list, map or
// optional, and as a new record.
template <class T>
T FromStored(const StoredValue& stored) {
  return StoredForm<T>::From(stored);
}

// The stored class of a list's items or a map's values.
template <class T>
std::string StoredClassOf() {
  const StoredValue sample = ToStored(T{});
  return sample.IsNull() ? std::string(kObjectClass) : sample.ClassName();
}

template <>
struct StoredForm<StoredValue> {
  static StoredValue To(const StoredValue& value) { return value; }
  static StoredValue From(const StoredValue& stored) { return stored; }
};

template <>
struct StoredForm<std::string> {
  static StoredValue To(const std::string& text) { return text; }
  static std::string From(const StoredValue& stored) {
    return stored.IsNull() ? "" : stored.As<std::string>();
  }
};

template <class T>
struct StoredForm<std::optional<T>> {
  static StoredValue To(const std::optional<T>& value) { return value ? ToStored(*value) : StoredValue(); }

  static std::optional<T> From(const StoredValue& stored) {
    if (stored.IsNull()) return std::nullopt;
    return FromStored<T>(stored);
  }
};

template <class T>
struct StoredForm<std::vector<T>> {
  static StoredValue To(const std::vector<T>& items) {
    StoredList list{StoredClassOf<T>()};
    for (const T& item : items) list.items.push_back(ToStored(item));
    return list;
  }

  static std::vector<T> From(const StoredValue& stored) {
    std::vector<T> items;
    if (stored.IsNull()) return items;
    for (const StoredValue& item : stored.As<StoredList>().items) items.push_back(FromStored<T>(item));
    return items;
  }
};

template <class T, class Less>
struct StoredForm<std::map<std::string, T, Less>> {
  using Map = std::map<std::string, T, Less>;

  static StoredValue To(const Map& values) {
    StoredMap map{StoredClassOf<T>()};
    for (const auto& [key, value] : values) map.entries.push_back({key, ToStored(value)});
    return map;
  }

  static Map From(const StoredValue& stored) {
    Map values;
    if (stored.IsNull()) return values;
    for (const auto& [key, value] : stored.As<StoredMap>().entries) values.emplace(key, FromStored<T>(value));
    return values;
  }
};

// A record names its stored class and lists its members. Both are part of the stored format.
//
//   struct InventoryEntry {
//     static constexpr std::string_view kStoredClass = "QuorvelGames.KnapsorModule.Models.InventoryEntry";
//     void StoredMembers(auto member) {
//       member("itemId", itemId);
//       member("quantity", quantity);
//     }
//     ...
template <class T>
  requires requires { T::kStoredClass; }
struct StoredForm<T> {
  static StoredValue To(T value) {
    StoredRecord record{std::string(T::kStoredClass)};
    value.StoredMembers(
        [&](std::string_view name, const auto& member) { record.members.Set(name, ToStored(member)); });
    return record;
  }

  // A member that the stored record lacks keeps its default.
  static T From(const StoredValue& stored) {
    T value{};
    if (stored.IsNull()) return value;
    const StoredRecord& record = stored.As<StoredRecord>();
    if (record.className != T::kStoredClass) {
      throw InvalidCastError("Cannot cast a stored " + record.className + " to " + StoredClassOf<T>() + ".");
    }
    value.StoredMembers([&]<class Member>(std::string_view name, Member& member) {
      if (const StoredValue* found = record.members.Find(name)) member = FromStored<Member>(*found);
    });
    return value;
  }
};

}  // namespace morvane::sdk
