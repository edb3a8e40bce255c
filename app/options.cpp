/*
 * Turns the command line into an `Options` value, or into an exit status when the run should end
 * there. `ParseOptions` first declares the options; while `parse` runs, the parser fills the local
 * `options`, directly or through lambdas that capture it by reference. A bad value ends as a
 * `CLI::ParseError`, whether the parser or `ParseWindowSize` throws it.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include "app/identity.h"
#include "engine/core/text.h"
#include "engine/pixels/bitmap.h"

namespace morvane::app {

glm::ivec2 ParseWindowSize(std::string_view text) {
  const size_t cross = text.find('x');
  const std::optional<int> width = ParseNumber<int>(text.substr(0, cross));
  // Without this test `npos + 1` would wrap to 0, and "540" would be read as both sides.
  const std::optional<int> height =
      cross == text.npos ? std::nullopt : ParseNumber<int>(text.substr(cross + 1));
  // Both sides must be known before either is dereferenced, so the null tests stay in front.
  if (!width || !height || std::min(*width, *height) < 1 ||
      std::max(*width, *height) > Bitmap::kLongestSide) {
    throw CLI::ValidationError("--size", fmt::format("expected a size such as 540x960, with no side above {}",
                                                     Bitmap::kLongestSide));
  }
  return {*width, *height};
}

std::variant<Options, int> ParseOptions(int argumentCount, const char* const* arguments) {
  const AppInfo identity = Identity();
  CLI::App parser("Drag, tap or swipe a prop, and somebody meets a comic end.", "morvane");
  parser.set_version_flag("--version", identity.name + " " + identity.version);

  Options options;
  // `default_str` only sets what the help shows. Without the option the field stays empty, and
  // `MakeSetup` then keeps the folder from `Identity`.
  parser.add_option("--data-dir", options.dataFolder, "Where progress and the log are kept")
      ->type_name("DIR")
      ->default_str(identity.dataFolder);
  parser
      .add_option_function<std::string>(
          "--size", [&](const std::string& text) { options.windowSize = ParseWindowSize(text); },
          "The window's size; without it the window fits the desktop")
      ->type_name("WxH");
  // The `IsMember` check runs before the lambda, so `at` only meets names that are in the map.
  const std::map<std::string, NetworkMode> networkModes{
      {"auto", NetworkMode::Auto}, {"online", NetworkMode::Online}, {"offline", NetworkMode::Offline}};
  parser
      .add_option_function<std::string>(
          "--network", [&](const std::string& name) { options.network = networkModes.at(name); },
          "Whether the network counts as reachable; offline sends nothing")
      ->type_name("MODE")
      ->check(CLI::IsMember(networkModes))
      ->default_str("auto");
  const std::map<std::string, platform::Region> regions{{"eea", platform::Region::Eea},
                                                        {"california", platform::Region::California},
                                                        {"other", platform::Region::Other}};
  parser
      .add_option_function<std::string>(
          "--region", [&](const std::string& name) { options.region = regions.at(name); },
          "Whose privacy law the local consent platform applies")
      ->type_name("REGION")
      ->check(CLI::IsMember(regions))
      ->default_str("other");
  parser.add_option("--deep-link", options.deepLink, "Start as if opened through this link")
      ->type_name("URL");
  parser.add_flag("--console", options.console, "Offer the debug console, which F1 shows and hides");

  try {
    parser.parse(argumentCount, arguments);
  } catch (const CLI::ParseError& outcome) {
    // Help and version leave `parse` as exceptions too. `exit` prints their text and returns 0,
    // and for a usage error another status.
    return parser.exit(outcome);
  }
  return options;
}

}  // namespace morvane::app
