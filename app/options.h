#pragma once

#include <filesystem>
#include <variant>

namespace morvane::app {

// What the command line can choose.
struct Options {
  std::filesystem::path dataFolder;  // Empty for the usual one.
};

// The options, or the status to exit with once help, the version or a usage error has been printed.
std::variant<Options, int> ParseOptions(int argumentCount, const char* const* arguments);

}  // namespace morvane::app
