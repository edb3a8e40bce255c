/*
 * Stores the download maps and the downloads' notes as JSON in the preferences, and reads them
 * back. A blank or unparsable text becomes an empty value in `ReadSaved`, so a start goes on
 * without it. `ModuleData::Load` also repairs paths and checks them against the disk.
 * `Migrations::Apply` has to run before it, because both use the same preference and only the
 * migration reads the older form.
 */
#include "sdk/player_services/cross_promotion/module_data.h"

#include <filesystem>

#include "engine/content/problem.h"
#include "engine/core/app_info.h"
#include "engine/core/preferences.h"
#include "sdk/player_services/cross_promotion/plaudex.h"
#include "sdk/privacy_analytics_config/common/text_forms.h"

namespace morvane::sdk {
namespace {

constexpr std::string_view kDataKey = "persistentData";
constexpr std::string_view kMigratedKey = "plaudex_toPersistentData";
constexpr std::string_view kNotesKey = "plaudex_downloads";

struct SavedData {
  void Describe(Fields& fields) {
    fields.Optional("images", images);
    fields.Optional("videos", videos);
  }

  DownloadMap::Lists images;
  DownloadMap::Lists videos;
};

struct SavedNotes {
  void Describe(Fields& fields) {
    fields.Optional("begun", begun);
    fields.Optional("refused", refused);
  }

  std::vector<std::string> begun;
  DownloadMap::Lists refused;
};

template <class T>
T ReadSaved(std::string_view key = kDataKey) {
  const std::string text = Preferences::GetString(key);
  try {
    return IsBlankText(text) ? T{} : FromJson<T>(text);
  } catch (const ContentError& error) {
    Plaudex::Logger().ErrorFormat("Couldn't parse {0}: {1}", key, error.what());
    return {};
  }
}

bool IsFile(const std::string& path) {
  // With an error code the call does not throw, so a path that cannot be examined counts as no
  // file.
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

// A text comes back from the preferences with U+FFFD in place of what is not UTF-8, as a folder's name may
// be. A path so saved of a download, which is always in the data folder, is taken to be there.
std::string Unsaved(std::string path) {
  if (IsFile(path)) return path;
  const std::string ours = fmt::format("{0}/{1}", AppInfo::Current().dataFolder.string(),
                                       std::filesystem::path(path).filename().string());
  // The guess is taken only if saving it would have given exactly this text. Say the folder's name
  // ends in a byte that is not UTF-8: the saved path has U+FFFD there, `ours` has the real byte,
  // and `ours` sent through JSON equals the saved path. A path to another folder fails the
  // comparison and is returned as it was.
  return ours != path && FromJson<std::string>(ToJson(ours)) == path ? ours : path;
}

DownloadMap ThoseOnDisk(const DownloadMap::Lists& lists) {
  DownloadMap map(lists);
  for (DownloadMap::Entry& entry : map.entries) entry.second = Unsaved(std::move(entry.second));
  // Has to follow the repair, or entries whose saved path was altered would be dropped although
  // their files exist.
  std::erase_if(map.entries, [](const DownloadMap::Entry& entry) { return !IsFile(entry.second); });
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

DownloadNotes DownloadNotes::Load() {
  const auto saved = ReadSaved<SavedNotes>(kNotesKey);
  return {{saved.begun.begin(), saved.begun.end()}, DownloadMap(saved.refused)};
}

void DownloadNotes::Save() const {
  if (begun.empty() && refused.entries.empty()) {
    Preferences::Delete(kNotesKey);
  } else {
    Preferences::SetString(kNotesKey, ToJson(SavedNotes{{begun.begin(), begun.end()}, refused.ToLists()}));
  }
}

void Migrations::Apply() {
  if (Preferences::GetInt(kMigratedKey) > 0) return;
  // The older text is the images' lists themselves, with no "images" field around them, so it is
  // read as `Lists`.
  const DownloadMap images(ReadSaved<DownloadMap::Lists>());
  // When nothing was read, the stored text is left alone, and the mark below still keeps this from
  // running again.
  if (!images.entries.empty()) ModuleData{.images = images}.Save();
  Preferences::SetInt(kMigratedKey, 1);
}

}  // namespace morvane::sdk
