#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/console/console_row.h"

namespace morvane {

// The rows of one category, in the order in which they are listed.
struct ConsoleCategory {
  std::string name;
  std::vector<ConsoleRow> rows;
};

// The run's debug console: what it lists and whether it is open. Rows may be added before it is initialized;
// until then it cannot be opened.
class DebugConsole {
 public:
  DebugConsole() = delete;

  // From now on F1 opens and closes it.
  static void Initialize();
  static bool IsInitialized();

  static void SetOpen(bool open);
  static bool IsOpen();

  // Lists the row for the rest of the run.
  static void Add(ConsoleRow row);
  // Showing a container that is shown, or hiding one that is not, changes nothing.
  static void ShowContainer(std::shared_ptr<const OptionContainer> container);
  static void HideContainer(const std::shared_ptr<const OptionContainer>& container);

  // Everything that is listed now, by category name. These are copies, so a row may change the console.
  static std::vector<ConsoleCategory> Categories();
  static std::optional<ConsoleRow> Find(std::string_view category, std::string_view name);
};

}  // namespace morvane
