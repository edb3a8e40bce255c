#include <CLI/CLI.hpp>

#include <cstdlib>
#include <thread>

#include "app/options.h"
#include "app/setup.h"
#include "tools/playtest/check.h"
#include "tools/playtest/solve.h"

namespace morvane::playtest {
namespace {

constexpr int kLowestFrameRate = 5;
constexpr int kHighestFrameRate = 1000;

void AddSolve(CLI::App& parser, SolveOptions& options) {
  CLI::App* verb = parser.add_subcommand("solve", "Win levels by following their tips");
  verb->add_option("LEVEL", options.levels, "Files of content/levels, as 3 or level_3; all by default");
  verb->add_option_function<std::string>(
          "--size", [&](const std::string& text) { options.trial.size = app::ParseWindowSize(text); },
          "The screen's size")
      ->type_name("WxH")
      ->default_str("540x960");
  verb->add_option("--fps", options.trial.framesPerSecond, "Frames a second")
      ->type_name("N")
      ->check(CLI::Range(kLowestFrameRate, kHighestFrameRate))
      ->capture_default_str();
  verb->add_flag("--detours", options.trial.takesDetours, "Also try every other item, and miss drops");
  verb->add_option("--shots", options.shotsFolder, "Write a strip for each level, and contact sheets")
      ->type_name("DIR");
  options.jobs = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
  verb->add_option("--jobs", options.jobs, "Levels played at once")
      ->type_name("N")
      ->check(CLI::PositiveNumber);
}

int Main(int argumentCount, const char* const* arguments) {
  CLI::App parser("Runs the real game without a display, on virtual time, by touch.", "morvane-playtest");
  parser.require_subcommand(1);
  const CLI::App* check = parser.add_subcommand("check", "Load all content and report what is wrong in it");
  SolveOptions solveOptions;
  AddSolve(parser, solveOptions);

  try {
    parser.parse(argumentCount, arguments);
    const AppSetup setup = app::MakeSetup({});
    return check->parsed() ? Check(setup) : Solve(setup, solveOptions);
  } catch (const CLI::ParseError& outcome) {
    return parser.exit(outcome);
  } catch (const std::exception& error) {
    fmt::print(stderr, "morvane-playtest: {}\n", error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace
}  // namespace morvane::playtest

int main(int argc, char** argv) {
  return morvane::playtest::Main(argc, argv);
}
