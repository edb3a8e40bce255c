#pragma once

#include "sdk/foundation/secure_store/bytes.h"
#include "sdk/foundation/secure_store/stored_value.h"

// The binary format of a store's plaintext: [MS-NRBF], for the types that a StoredValue holds.
namespace morvane::sdk::nrbf {

// Throws StoreFormatError for what could not be read back: an item that is not of its list's class, or
// values nested too deeply.
Bytes Write(const StoredMap& root);

// Reads up to the stream's end record and ignores what follows. The input is not trusted: only plain data
// is built, time and memory are bounded by the input's size, and any damage throws StoreFormatError.
StoredValue Read(ByteView stream);

}  // namespace morvane::sdk::nrbf
