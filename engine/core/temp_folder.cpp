/*
 * Makes a uniquely named folder under the system's temporary directory, writes files into it and
 * removes it on destruction.
 */
#include "engine/core/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/core/files.h"

namespace morvane {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  std::string name = fs::temp_directory_path() / "morvane-XXXXXX";
  // Replaces the six X in place, so afterwards `name` holds the folder's real path.
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "Cannot make " + name);
  path = name;
}

TempFolder::~TempFolder() {
  Remove(path);
}

void TempFolder::Write(const fs::path& file, std::string_view bytes) const {
  fs::create_directories((path / file).parent_path());
  std::ofstream(path / file, std::ios::binary) << bytes;
}

}  // namespace morvane
