#pragma once

#include <set>
#include <string>

#include "sdk/player_services/serializable_dictionary.h"

namespace morvane::sdk {

// From the address that a file came from to the full path of its copy.
using DownloadMap = SerializableDictionary<std::string>;

// What has been downloaded. It is kept in the preference "persistentData".
struct ModuleData {
  // A text that cannot be parsed is logged and counts as empty. Entries whose files have gone are left out.
  static ModuleData Load();
  void Save() const;

  DownloadMap images;
  DownloadMap videos;
};

// What the downloads remember beside their map, in the preference "plaudex_downloads", so that
// "persistentData" keeps the form that earlier versions read.
struct DownloadNotes {
  // A text that cannot be parsed is logged and counts as empty.
  static DownloadNotes Load();
  void Save() const;

  // The names of the files in the data folder that downloads have begun to write and that the map may not
  // name yet. What a launch that was killed leaves of them is known by these.
  std::set<std::string> begun;
  // The picture addresses that gave what the game does not keep, to why.
  DownloadMap refused;
};

// Brings what an older version stored up to date.
class Migrations {
 public:
  // Once for an install: "persistentData" used to hold the images' map alone.
  static void Apply();
};

}  // namespace morvane::sdk
