/*
 * Writes stored values in the JSON notation of the known-answer file and reads that file. Notation
 * visits the alternative a value holds and lets overload resolution pick the matching Of; lists,
 * maps and records call Notation again for their children, so nested values are written by the
 * same rules. WithoutRemarks walks a parsed tree in the same recursive way.
 */
#include "tests/sdk/foundation/secure_store/store_vectors.h"

#include <fmt/format.h>

#include <array>
#include <bit>
#include <fstream>

#include "tests/support/temp_folder.h"

namespace morvane::sdk {
namespace {

using Json = nlohmann::ordered_json;

Json Of(std::monostate) {
  return {{"type", "null"}};
}
Json Of(bool value) {
  return {{"type", "bool"}, {"value", value}};
}
Json Of(std::int32_t value) {
  return {{"type", "int32"}, {"value", value}};
}
Json Of(std::int64_t value) {
  return {{"type", "int64"}, {"value", std::to_string(value)}};
}
Json Of(std::uint64_t value) {
  return {{"type", "uint64"}, {"value", std::to_string(value)}};
}
Json Of(const std::string& value) {
  return {{"type", "string"}, {"value", value}};
}
Json Of(TimeSpan value) {
  return {{"type", "timespan"}, {"ticks", std::to_string(value.count())}};
}
Json Of(const StoredEnum& value) {
  return {{"type", "enum"}, {"class", value.className}, {"value", value.value}};
}

Json Of(float value) {
  // The bits are written instead of the number: 1.0f gives "3f800000", while 0.0f and -0.0f differ
  // as "00000000" and "80000000".
  return {{"type", "float"}, {"bits", fmt::format("{:08x}", std::bit_cast<std::uint32_t>(value))}};
}

Json Of(double value) {
  return {{"type", "double"}, {"bits", fmt::format("{:016x}", std::bit_cast<std::uint64_t>(value))}};
}

Json Of(DateTime value) {
  // The kind is used as an index, so these names must stay in the order of its enumerators.
  constexpr std::array kKinds = {"unspecified", "utc", "local"};
  return {{"type", "datetime"},
          {"ticks", std::to_string(value.ticks)},
          {"kind", kKinds[static_cast<int>(value.kind)]}};
}

Json Of(const StoredList& list) {
  Json items = Json::array();
  for (const StoredValue& item : list.items) items.push_back(Notation(item));
  return {{"type", "list"}, {"of", list.of}, {"items", items}};
}

Json Of(const StoredMap& map) {
  Json entries = Json::array();
  // An array of pairs keeps the order of the entries and any repeated key, which an object could
  // not.
  for (const auto& [key, value] : map.entries) entries.push_back({{"key", key}, {"value", Notation(value)}});
  return {{"type", "map"}, {"of", map.of}, {"entries", entries}};
}

Json Of(const StoredRecord& record) {
  Json members = Json::object();
  for (const auto& [name, value] : record.members.entries) members[name] = Notation(value);
  return {{"type", "record"}, {"class", record.className}, {"members", members}};
}

}  // namespace

Json LoadStoreVectors() {
  return Json::parse(std::ifstream(TestDataFolder() / "encrypted_store.json"));
}

Json Notation(const StoredValue& value) {
  return std::visit([](const auto& held) { return Of(held); }, value.Data());
}

Json WithoutRemarks(Json value) {
  if (!value.is_structured()) return value;
  // An array never contains a key, so the erase is reached for objects alone.
  if (value.contains("type")) value.erase("text");
  for (Json& child : value) child = WithoutRemarks(child);
  return value;
}

Bytes FromHex(const std::string& hex) {
  Bytes bytes;
  // Takes two digits a byte, so "0aff" gives 10 and 255; a pair that does not start with a hex
  // digit makes stoi throw.
  for (std::size_t i = 0; i < hex.size(); i += 2) bytes.push_back(std::stoi(hex.substr(i, 2), nullptr, 16));
  return bytes;
}

}  // namespace morvane::sdk
