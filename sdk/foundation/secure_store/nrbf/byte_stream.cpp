#include "sdk/foundation/secure_store/nrbf/byte_stream.h"

#include <algorithm>

namespace morvane::sdk::nrbf {
namespace {

// A text's length comes first, seven bits to a byte, the lowest first.
constexpr int kLengthBits = 7;
constexpr int kMaxLengthBytes = 5;
constexpr std::uint8_t kMoreFollows = 0x80;

DateTime Checked(DateTime time) {
  if (time.ticks < 0 || time.ticks > DateTime::kMaxTicks)
    throw StoreFormatError("A date-time is out of range.");
  return time;
}

DateTime UnpackDateTime(std::uint64_t bits) {
  // Kind 3 is a local time in the hour that is repeated when summer time ends.
  const auto kind = std::min<std::uint64_t>(bits >> kDateTimeKindShift, 2);
  const auto ticks = static_cast<std::int64_t>(bits & ((1ULL << kDateTimeKindShift) - 1));
  return Checked({ticks, static_cast<DateTimeKind>(kind)});
}

std::uint64_t PackDateTime(DateTime time) {
  return Checked(time).ticks | static_cast<std::uint64_t>(time.kind) << kDateTimeKindShift;
}

}  // namespace

ByteView ByteReader::Take(std::size_t count) {
  if (count > rest.size()) throw StoreFormatError("The stream ends too early.");
  const ByteView taken = rest.first(count);
  rest = rest.subspan(count);
  return taken;
}

std::size_t ByteReader::ReadCount() {
  const auto count = Read<std::int32_t>();
  if (count < 0) throw StoreFormatError("A count is negative.");
  return count;
}

std::string_view ByteReader::ReadText() {
  std::uint64_t length = 0;
  for (int i = 0; i < kMaxLengthBytes; ++i) {
    const auto byte = Read<std::uint8_t>();
    length |= static_cast<std::uint64_t>(byte & ~kMoreFollows) << i * kLengthBits;
    if (byte < kMoreFollows) return AsText(Take(length));
  }
  throw StoreFormatError("A text's length is malformed.");
}

StoredValue ByteReader::ReadPrimitive(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean: return Read<std::uint8_t>() != 0;
    case PrimitiveType::Double: return Read<double>();
    case PrimitiveType::Int32: return Read<std::int32_t>();
    case PrimitiveType::Int64: return Read<std::int64_t>();
    case PrimitiveType::Single: return Read<float>();
    case PrimitiveType::TimeSpan: return TimeSpan(Read<std::int64_t>());
    case PrimitiveType::DateTime: return UnpackDateTime(Read<std::uint64_t>());
    case PrimitiveType::UInt64: return Read<std::uint64_t>();
  }
  throw StoreFormatError("A primitive is of a type that no store holds.");
}

void ByteWriter::WriteText(std::string_view text) {
  std::size_t length = text.size();
  for (; length >= kMoreFollows; length >>= kLengthBits)
    Write(static_cast<std::uint8_t>(length | kMoreFollows));
  Write(static_cast<std::uint8_t>(length));
  Append(AsBytes(text));
}

void ByteWriter::WritePrimitive(const StoredValue& value) {
  std::visit(
      [this]<class T>(const T& held) {
        if constexpr (std::is_arithmetic_v<T>) Write(held);
        if constexpr (std::is_same_v<T, TimeSpan>) Write<std::int64_t>(held.count());
        if constexpr (std::is_same_v<T, DateTime>) Write(PackDateTime(held));
      },
      value.Data());
}

}  // namespace morvane::sdk::nrbf
