#include "sdk/player_services/cross_promotion/module_data.h"

#include <filesystem>

#include "engine/content/problem.h"
#include "engine/core/preferences.h"
#include "sdk/player_services/cross_promotion/plaudex.h"
#include "sdk/privacy_analytics_config/common/text_forms.h"

namespace morvane::sdk {
namespace {

constexpr std::string_view kDataKey = "persistentData";
constexpr std::string_view kMigratedKey = "plaudex_toPersistentData";

struct SavedData {
  void Describe(Fields& fields) {
    fields.Optional("images", images);
    fields.Optional("videos", videos);
  }

  DownloadMap::Lists images;
  DownloadMap::Lists videos;
};

template <class T>
T ReadSaved() {
  const std::string text = Preferences::GetString(kDataKey);
  try {
    return IsBlankText(text) ? T{} : FromJson<T>(text);
  } catch (const ContentError& error) {
    Plaudex::Logger().ErrorFormat("Couldn't parse {0}: {1}", kDataKey, error.what());
    return {};
  }
}

DownloadMap ThoseOnDisk(const DownloadMap::Lists& lists) {
  DownloadMap map(lists);
  std::erase_if(map.entries, [](const DownloadMap::Entry& entry) {
    std::error_code ignored;
    return !std::filesystem::is_regular_file(entry.second, ignored);
  });
  return map;
}

}  // namespace

ModuleData ModuleData::Load() {
  const auto saved = ReadSaved<SavedData>();
  return {ThoseOnDisk(saved.images), ThoseOnDisk(saved.videos)};
}

void ModuleData::Save() const {
  Preferences::SetString(kDataKey, ToJson(SavedData{images.ToLists(), videos.ToLists()}));
}

void Migrations::Apply() {
  if (Preferences::GetInt(kMigratedKey) > 0) return;
  const DownloadMap images(ReadSaved<DownloadMap::Lists>());
  if (!images.entries.empty()) ModuleData{.images = images}.Save();
  Preferences::SetInt(kMigratedKey, 1);
}

}  // namespace morvane::sdk
