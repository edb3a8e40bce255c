#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morvane {

// The files that come with the game (its streaming assets), read as they are. They may lie in any of the
// content folders, so their folder is a name and not a directory: only this class can open a path that starts
// with it.
class ShippedFiles {
 public:
  static std::string Folder() { return "shipped:"; }

  // Whether the text is `Folder()`, a slash and more, and not, say, a web address.
  static bool IsShippedPath(std::string_view path);

  // The whole file, by such a path or by its name within the folder. Nothing when it is missing or the path
  // leads outside.
  static std::optional<std::string> Read(std::string_view path);
};

}  // namespace morvane
