#pragma once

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

// Brings what an older version stored up to date.
class Migrations {
 public:
  // Once for an install: "persistentData" used to hold the images' map alone.
  static void Apply();
};

}  // namespace morvane::sdk
