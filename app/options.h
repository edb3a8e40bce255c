#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/math.h"
#include "engine/io/network.h"
#include "platform/usercentrics/region.h"

namespace morvane::app {

// What the command line can choose.
struct Options {
  std::filesystem::path dataFolder;  // Empty for the usual one.
  std::optional<glm::ivec2> windowSize;
  NetworkMode network = NetworkMode::Auto;
  platform::Region region = platform::Region::Other;
  std::string deepLink;
  bool console = false;
};

// Reads "540x960" for the option `--size`. Throws the command line's usage error for anything else.
glm::ivec2 ParseWindowSize(std::string_view text);

// The options, or the status to exit with once help, the version or a usage error has been printed.
std::variant<Options, int> ParseOptions(int argumentCount, const char* const* arguments);

}  // namespace morvane::app
