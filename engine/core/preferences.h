#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace morvane {

// Small values that outlast the run, by key, for the main thread. A key holds a number or a text; asking for
// the other gives the fallback. Changes reach the disk by themselves within a second, at pause and at quit.
class Preferences {
 public:
  static bool Has(std::string_view key);
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static void Delete(std::string_view key);
  static void DeleteAll();

  // Starts writing now. It does not wait for the disk.
  static void Save();

 private:
  friend class Application;

  static void Open(const std::filesystem::path& folder);
  static void SaveIfDue();
  static void SaveAndWait();
};

}  // namespace morvane
