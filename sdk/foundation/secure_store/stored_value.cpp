#include "sdk/foundation/secure_store/stored_value.h"

#include <fmt/format.h>

#include <algorithm>

#include "sdk/foundation/secure_store/nrbf/format.h"

namespace morvane::sdk {

bool StoredList::operator==(const StoredList&) const = default;
bool StoredMap::operator==(const StoredMap&) const = default;

const StoredValue* StoredMap::Find(std::string_view key) const {
  const auto found = std::ranges::find(entries, key, &StoredEntry::key);
  return found == entries.end() ? nullptr : &found->value;
}

void StoredMap::Set(std::string_view key, StoredValue value) {
  const auto found = std::ranges::find(entries, key, &StoredEntry::key);
  if (found == entries.end()) {
    entries.push_back({std::string(key), std::move(value)});
  } else {
    found->value = std::move(value);
  }
}

bool StoredMap::Remove(std::string_view key) {
  const auto found = std::ranges::find(entries, key, &StoredEntry::key);
  if (found == entries.end()) return false;
  entries.erase(found);
  return true;
}

void StoredMap::Clear() {
  entries.clear();
}

std::string StoredValue::ClassName() const {
  if (const nrbf::PrimitiveClass* primitive = nrbf::FindPrimitive(*this)) return std::string(primitive->name);
  if (GetIf<std::string>()) return std::string(nrbf::kStringClass);
  if (const auto* value = GetIf<StoredEnum>()) return value->className;
  if (const auto* record = GetIf<StoredRecord>()) return record->className;
  if (const auto* list = GetIf<StoredList>()) return fmt::format("{}[{}]", nrbf::kListClass, list->of);
  if (const auto* map = GetIf<StoredMap>()) {
    return fmt::format("{}[{},{}]", nrbf::kMapClass, nrbf::kStringClass, map->of);
  }
  return "null";
}

void StoredValue::ThrowInvalidCast(const StoredValue& wanted) const {
  const std::string name = wanted.ClassName();
  throw InvalidCastError(
      fmt::format("Cannot cast a stored {} to {}.", ClassName(), name.empty() ? "another class" : name));
}

}  // namespace morvane::sdk
