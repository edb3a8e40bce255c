/*
 * Keeps the list of shipped pictures and videos as a JSON file. `LoadLocalCache` reads it from the
 * shipped files' folder, and `WriteLocalCache` writes it under the same name into a given content
 * folder. Both go through `SavedCache`, so they agree on its form.
 */
#include "sdk/player_services/cross_promotion/plaudex_utility.h"

#include "engine/content/problem.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/io/shipped_files.h"

namespace morvane::sdk {
namespace {

constexpr char kFileName[] = "plaudex-cache.json";

struct SavedCache {
  void Describe(Fields& fields) { fields.Optional("streamingAssets", streamingAssets); }

  SerializableDictionary<std::string>::Lists streamingAssets;
};

// With the empty list returned here, `PromoDownloads::ImportLocalCache` changes no address, and
// the table's files are fetched from where it says.
LocalCache Unreadable(std::string_view reason) {
  Log::Error("Failed to load resource: {}! {}", PlaudexUtility::LocalCacheFile(), reason);
  return {};
}

}  // namespace

std::string PlaudexUtility::LocalCacheFile() {
  return ShippedFiles::Folder() + "/" + kFileName;
}

LocalCache PlaudexUtility::LoadLocalCache() {
  const std::optional<std::string> text = ShippedFiles::Read(LocalCacheFile());
  if (!text) return Unreadable("There is no such file");
  try {
    return {SerializableDictionary<std::string>(FromJson<SavedCache>(*text).streamingAssets)};
  } catch (const ContentError& error) {
    return Unreadable(error.what());
  }
}

void PlaudexUtility::WriteLocalCache(const LocalCache& cache, const std::filesystem::path& contentFolder) {
  WriteFileAtomically(contentFolder / kFileName, ToJson(SavedCache{cache.streamingAssets.ToLists()}));
}

}  // namespace morvane::sdk
