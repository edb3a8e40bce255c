#pragma once

#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/task.h"

namespace morvane {

// Small values that outlast the run, by key, for the main thread. A key holds a number or a text. Changes
// reach the disk by themselves within a second, at pause and at quit, and all of them together stay within
// what the next launch reads: a change that would take them past it is refused, or the largest value is left
// out in its place, and the log names the key.
//
// A number saved as a text reads as that number. A value that cannot be read as asked (a text that holds no
// number, a number out of range, a number asked for as a text, or one of a kind that no key takes, such as
// null or a list) is logged by key, once, and the copy's value from the launch is used in its place when that
// one can be. The copy keeps its own value of a key until the
// run has read or written it, so no value that it holds is lost to one that could not be read.
class Preferences {
 public:
  static bool Has(std::string_view key);
  static int GetInt(std::string_view key, int fallback = 0, int least = std::numeric_limits<int>::lowest());
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static void Delete(std::string_view key);
  static void DeleteAll();

  // Starts writing now. It does not wait for the disk: the task ends once the disk has what was set until
  // now, or the write failed, as the log then says.
  static Task<std::monostate> Save();

 private:
  friend class Application;

  static void Open(const std::filesystem::path& folder);
  static void SaveIfDue();
  static void SaveAndWait();
};

}  // namespace morvane
