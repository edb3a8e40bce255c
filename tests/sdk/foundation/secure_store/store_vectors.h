#pragma once

#include <nlohmann/json.hpp>

#include "sdk/foundation/secure_store/bytes.h"
#include "sdk/foundation/secure_store/stored_value.h"

namespace morvane::sdk {

// The known answers in tests/data/encrypted_store.json, which were made with other people's tools.
nlohmann::ordered_json LoadStoreVectors();

// A value in that file's notation, which tells apart what == cannot: NaNs, signed zeros and kinds of date.
nlohmann::ordered_json Notation(const StoredValue& value);

// A value of that file without the members that are only for the eye.
nlohmann::ordered_json WithoutRemarks(nlohmann::ordered_json value);

Bytes FromHex(const std::string& hex);

}  // namespace morvane::sdk
