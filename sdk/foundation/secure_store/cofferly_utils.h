#pragma once

#include <filesystem>

#include "sdk/foundation/secure_store/bytes.h"
#include "sdk/foundation/secure_store/stored_value.h"

namespace morvane::sdk {

// A store's plaintext and its file.
class CofferlyUtils {
 public:
  static Bytes Serialize(const StoredMap& values);

  // Throws unless the bytes hold a map from texts to values of any type.
  static StoredMap Deserialize(ByteView bytes);

  static std::filesystem::path GetPersistentPath(std::string_view filename);

  // No bytes when there is no such file.
  static Bytes ReadFromDisk(const std::filesystem::path& path);
};

}  // namespace morvane::sdk
