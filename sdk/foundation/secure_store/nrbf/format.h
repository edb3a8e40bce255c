#pragma once

#include <string_view>

#include "sdk/foundation/secure_store/stored_value.h"

// The codes and names of [MS-NRBF] that the reader and the writer share.
namespace morvane::sdk::nrbf {

enum class RecordType : std::uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

// How a member or an array's items are declared.
enum class BinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
  Boolean = 1,
  Double = 6,
  Int32 = 8,
  Int64 = 9,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt64 = 16,
};

// A primitive type under both its names.
struct PrimitiveClass {
  PrimitiveType type;
  std::string_view name;
};

// Null when the value or the class is not primitive.
const PrimitiveClass* FindPrimitive(const StoredValue& value);
const PrimitiveClass* FindPrimitiveNamed(std::string_view className);

inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;

// The array shape of one dimension that starts at index 0.
inline constexpr std::uint8_t kSingleArray = 0;

// A date-time is its ticks, with its kind in the top two bits.
inline constexpr int kDateTimeKindShift = 62;

// How deeply values may nest. The modules need three levels.
inline constexpr int kMaxDepth = 32;

inline constexpr std::string_view kStringClass = "System.String";
inline constexpr std::string_view kListClass = "System.Collections.Generic.List`1";
inline constexpr std::string_view kMapClass = "System.Collections.Generic.Dictionary`2";
inline constexpr std::string_view kPairClass = "System.Collections.Generic.KeyValuePair`2";
inline constexpr std::string_view kComparerClass = "System.Collections.Generic.GenericEqualityComparer`1";
inline constexpr std::string_view kEnumMember = "value__";

}  // namespace morvane::sdk::nrbf
