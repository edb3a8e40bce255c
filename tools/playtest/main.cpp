/*
 * Reads the command line and runs the one tool it names: check, solve, campaign, bench or monkey.
 * The Add functions register options that write straight into structs owned by Main, so those
 * structs are filled only once parsing has succeeded. Main then builds the game's setup, hands it
 * to the chosen tool and returns that tool's result as the exit code. Errors thrown on the way are
 * turned into a message and an exit code too.
 */
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <thread>

#include "app/options.h"
#include "app/setup.h"
#include "tools/playtest/bench.h"
#include "tools/playtest/campaign.h"
#include "tools/playtest/check.h"
#include "tools/playtest/loopback_web.h"
#include "tools/playtest/monkey.h"
#include "tools/playtest/solve.h"

namespace morvane::playtest {
namespace {

// Both ends are allowed: 5 and 1000 pass, while 4 or 1001 ends in a parse error.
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
  // The standard library may report 0 when it cannot tell the number of cores, hence the minimum
  // of 1. Being set before the option is added, this is the value that holds without --jobs.
  options.jobs = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
  verb->add_option("--jobs", options.jobs, "Levels played at once")
      ->type_name("N")
      ->check(CLI::PositiveNumber);
}

// Adds an option that takes one of the names in a map and stores the value belonging to it. The
// callback keeps references to the map and to the target, so both must live until parsing is over.
// The fallback is only shown in the help and never stored, so the target must already hold the
// matching value.
template <class T>
void AddChoice(CLI::App& verb, const std::string& name, const std::map<std::string, T>& choices, T& chosen,
               const std::string& help, const std::string& fallback) {
  verb.add_option_function<std::string>(
          name, [&choices, &chosen](const std::string& text) { chosen = choices.at(text); }, help)
      ->check(CLI::IsMember(choices))
      ->default_str(fallback);
}

void AddCampaign(CLI::App& parser, CampaignOptions& options, app::Options& game) {
  CLI::App* verb = parser.add_subcommand("campaign", "Play the whole game by touch: win levels and quit");
  verb->add_option("--data-dir", game.dataFolder, "The game's data folder, kept from run to run")
      ->type_name("DIR")
      ->required();
  verb->add_option("--levels", options.levels, "Normal levels to win")
      ->type_name("N")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  // Static, like the other maps here, because the option's callback and check are used after this
  // function has returned.
  static const std::map<std::string, EndPageKind> pages{
      {"next", EndPageKind::Next}, {"map", EndPageKind::Map}, {"claim", EndPageKind::Claim}};
  AddChoice(*verb, "--page", pages, options.page, "The end page after a level", "next");
  static const std::map<std::string, SpecialAnswer> specials{{"accept", SpecialAnswer::Accept},
                                                             {"decline", SpecialAnswer::Decline},
                                                             {"alternate", SpecialAnswer::Alternate},
                                                             {"abort", SpecialAnswer::Abort}};
  AddChoice(
      *verb, "--special", specials, options.special,
      "How the player answers the offer of a special level (alternate: yes in even blocks; abort: Play, "
      "the video closed early, then No thanks)",
      "accept");
  static const std::map<std::string, NetworkMode> networks{{"online", NetworkMode::Online},
                                                           {"offline", NetworkMode::Offline}};
  // Makes the default shown for --network true, since AddChoice does not store it.
  game.network = NetworkMode::Online;
  AddChoice(*verb, "--network", networks, game.network, "Whether the network is there", "online");
  static const std::map<std::string, platform::Region> regions{{"eea", platform::Region::Eea},
                                                               {"california", platform::Region::California},
                                                               {"other", platform::Region::Other}};
  AddChoice(*verb, "--region", regions, game.region, "Whose privacy law applies", "other");
  static const std::map<std::string, bool> answers{{"accept", true}, {"refuse", false}};
  AddChoice(*verb, "--consent", answers, options.acceptsConsent, "How the player answers the consent popup",
            "accept");
  verb->add_flag("--loopback-web", options.loopbackWeb,
                 "Fetch addresses of 127.0.0.1 from this machine's servers; all others stay unanswered");
}

void AddMonkey(CLI::App& parser, MonkeyOptions& options) {
  CLI::App* verb =
      parser.add_subcommand("monkey", "Play at random, with every kind of mischief, and check the game");
  verb->add_option("--seed", options.seed, "Of the chance")->type_name("S")->capture_default_str();
  verb->add_option("--minutes", options.minutes, "Of virtual time")
      ->type_name("M")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
}

int Main(int argumentCount, const char* const* arguments) {
  CLI::App parser("Runs the real game without a display, on virtual time, by touch.", "morvane-playtest");
  // Exactly one subcommand must be given, which the choice of tool at the end relies on.
  parser.require_subcommand(1);
  const CLI::App* check = parser.add_subcommand("check", "Load all content and report what is wrong in it");
  SolveOptions solveOptions;
  AddSolve(parser, solveOptions);
  CampaignOptions campaignOptions;
  const CLI::App* bench = parser.add_subcommand("bench", "Measure the game's speed and memory, headless");
  MonkeyOptions monkeyOptions;
  AddMonkey(parser, monkeyOptions);
  app::Options campaignGame;
  AddCampaign(parser, campaignOptions, campaignGame);

  try {
    parser.parse(argumentCount, arguments);
    if (parser.got_subcommand("campaign")) {
      // Only now does the struct hold the parsed data folder, network and region, so the setup
      // cannot be made before the parse.
      AppSetup setup = app::MakeSetup(campaignGame);
      if (campaignOptions.loopbackWeb) {
        const auto web = std::make_shared<LoopbackWeb>();
        // The installer and the webAnswered callback share ownership of one web, so the campaign
        // asks about the same requests that the game sent, and the web lives as long as either
        // callback does.
        setup.backends.emplace_back([web] { Backend<IHttpClient>::Install(web); });
        campaignOptions.webAnswered = [web] { return web->Answered(); };
      }
      return Campaign(std::move(setup), campaignOptions);
    }
    if (parser.got_subcommand("monkey")) return Monkey(app::MakeSetup({}), monkeyOptions);
    const AppSetup setup = app::MakeSetup({});
    if (bench->parsed()) return Bench(setup);
    // With campaign, monkey and bench ruled out, whatever is not check must be solve.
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
