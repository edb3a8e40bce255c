#pragma once

#include <bit>
#include <cstring>

#include "sdk/foundation/secure_store/bytes.h"
#include "sdk/foundation/secure_store/nrbf/format.h"

namespace morvane::sdk::nrbf {

static_assert(std::endian::native == std::endian::little, "Numbers are copied as they lie in memory.");

// Reads the format's numbers, texts and primitive values. Reading past the end throws StoreFormatError.
class ByteReader {
 public:
  explicit ByteReader(ByteView bytes) : rest(bytes) {}

  template <class T>
  T Read() {
    T value;
    std::memcpy(&value, Take(sizeof value).data(), sizeof value);
    return value;
  }

  // A 32-bit number that must not be negative.
  std::size_t ReadCount();
  std::string_view ReadText();
  StoredValue ReadPrimitive(PrimitiveType type);

 private:
  ByteView Take(std::size_t count);

  ByteView rest;
};

// Writes what ByteReader reads.
class ByteWriter {
 public:
  // Numbers and codes, one after the other.
  template <class... T>
    requires(std::is_scalar_v<T> && ...)
  void Write(T... values) {
    (Append({reinterpret_cast<const std::uint8_t*>(&values), sizeof values}), ...);
  }

  void WriteText(std::string_view text);
  void WritePrimitive(const StoredValue& value);
  void Append(ByteView more) { bytes.insert(bytes.end(), more.begin(), more.end()); }

  const Bytes& Written() const { return bytes; }

 private:
  Bytes bytes;
};

}  // namespace morvane::sdk::nrbf
