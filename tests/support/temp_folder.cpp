/*
 * Locates the test data under the folder that `ProgramFolder` gives.
 */
#include "tests/support/temp_folder.h"

#include "engine/core/files.h"

namespace morvane {

std::filesystem::path TestDataFolder() {
  return ProgramFolder() / "test_data";
}

}  // namespace morvane
