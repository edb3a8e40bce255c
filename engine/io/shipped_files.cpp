/*
 * Reads a shipped file through the current content library, so "shipped:/a.txt" and "a.txt" ask
 * for the same file.
 */
#include "engine/io/shipped_files.h"

#include "engine/content/content_library.h"

namespace morvane {

bool ShippedFiles::IsShippedPath(std::string_view path) {
  return path.starts_with(Folder() + '/');
}

std::optional<std::string> ShippedFiles::Read(std::string_view path) {
  if (IsShippedPath(path)) path.remove_prefix(Folder().size() + 1);
  return ContentLibrary::Current().Read(path);
}

}  // namespace morvane
