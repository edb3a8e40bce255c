#pragma once

#include <filesystem>
#include <string_view>

namespace morvane {

// A new, empty folder that is removed again with all that is in it.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& Path() const { return path; }

  // Makes the folders on the way.
  void Write(const std::filesystem::path& file, std::string_view bytes) const;

 private:
  std::filesystem::path path;
};

}  // namespace morvane
