#pragma once

#include <filesystem>
#include <string>

#include "sdk/player_services/serializable_dictionary.h"

namespace morvane::sdk {

// The pictures and videos that ship with the game, so that they need not be fetched.
struct LocalCache {
  // From a remote address to the file's path in the content.
  SerializableDictionary<std::string> streamingAssets;
};

// Reads and writes the shipped cache's list.
class PlaudexUtility {
 public:
  static std::string LocalCacheFile();
  // A list that cannot be read is logged and counts as empty.
  static LocalCache LoadLocalCache();
  // For authoring, since a run cannot write to what it was shipped with.
  static void WriteLocalCache(const LocalCache& cache, const std::filesystem::path& contentFolder);
};

}  // namespace morvane::sdk
