#include "tools/playtest/bench.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>

#include "engine/core/frame.h"
#include "engine/core/temp_folder.h"
#include "engine/scene/headless_application.h"
#include "game/level_play/runtime/level_initializer.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "tools/player/player.h"
#include "tools/playtest/bench_drawn.h"
#include "tools/playtest/bench_promo.h"
#include "tools/playtest/bench_remote.h"
#include "tools/playtest/processes.h"

namespace morvane::playtest {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr double kBytesPerMebibyte = 1024.0 * 1024.0;
constexpr int kLevelsInCampaign = 24;  // The whole order, twice over into the shuffled one.
constexpr int kFewLoads = 200;
constexpr int kManyLoads = 1000;
constexpr int kFramesPerLoad = 3;

double Seconds(Stopwatch::duration span) {
  return std::chrono::duration<double>(span).count();
}

double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](timeval time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double ResidentMebibytes() {
  long pages = 0;
  long resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kBytesPerMebibyte;
}

// The longest stretch of a frame from its input to its layout: all of its work but the drawing.
class FrameTimer final : public Object {
 public:
  void Attach() {
    Frame::Input.Add(this, &FrameTimer::OnInput);
    Frame::Layout.Add(this, &FrameTimer::OnLayout);
  }

  double worstSeconds = 0;
  bool counts = false;  // Off while the game starts: its scenes load in a frame each.

 private:
  void OnInput() { start = Stopwatch::now(); }
  void OnLayout() {
    if (counts) worstSeconds = std::max(worstSeconds, Seconds(Stopwatch::now() - start));
  }

  Stopwatch::time_point start;
};

constexpr double kPercent = 100;
constexpr int kProcessorSecondsForDrawing = 900;  // The workers rasterise every level once.

void Print(std::string_view name, double value) {
  fmt::print("{}: {:.4g}\n", name, value);
}

// Rounds of the game and the bare loop, so that a moment when the machine is busy weighs on one round and not
// on a whole figure.
constexpr int kRounds = 7;

// The figures of one process.
struct Measure {
  std::string name;
  int round = 0;
  std::function<void()> run;
};

using Found = std::map<std::pair<std::string, int>, Figures>;

// Runs each measurement in a fresh process, `jobs` at once, and adds what they found, by the file that they
// wrote it in.
void RunMeasures(const std::vector<Measure>& measures, int jobs, const std::filesystem::path& folder,
                 Found& found) {
  RunInProcesses(
      static_cast<int>(measures.size()), jobs,
      [&measures](int which) {
        try {
          measures.at(which).run();
          return true;
        } catch (const std::exception& error) {
          fmt::print(stderr, "bench: {}: {}\n", measures.at(which).name, error.what());
          return false;
        }
      },
      [&](int which, ProcessEnd end) {
        const Measure& measure = measures.at(which);
        if (!end.succeeded) fmt::print(stderr, "bench: the {} measurement failed\n", measure.name);
        found[{measure.name, measure.round}] = LoadFigures(
            measure.name == "survey" ? folder / "survey.figures"
                                     : FileOfRound(folder, measure.name + ".figures", measure.round));
      },
      kProcessorSecondsForDrawing);
}

// Each measurement in a process of its own, so that none of them shares another's memory or start. In a round
// the game and the bare loop run side by side and take turns: the machine's load, which comes and goes within
// seconds, weighs on both alike.
Found MeasureInProcesses(const AppSetup& setup, const std::filesystem::path& folder) {
  Found found;
  RunMeasures({{"survey", 0, [&setup, &folder] { SurveyDrawnGame(setup, folder); }}}, 1, folder, found);
  // Without the heaviest level the rounds have nothing to time.
  if (found[{"survey", 0}].contains("heaviest_level")) {
    for (int round = 0; round < kRounds; ++round) {
      Turns turns;
      RunMeasures({{"game", round,
                    [&setup, &folder, &turns, round] { MeasureDrawnGame(setup, folder, round, turns); }},
                   {"bare", round, [&folder, &turns, round] { MeasureBareLoop(folder, round, turns); }}},
                  2, folder, found);
    }
    RunMeasures({{"bare_peak", 0, [&folder] { MeasureBarePeak(folder); }}}, 1, folder, found);
  }
  RunMeasures({{"minimised", 0, [&setup, &folder] { MeasureMinimised(setup, folder); }}}, 1, folder, found);
  return found;
}

constexpr double kNotMeasured = std::numeric_limits<double>::quiet_NaN();

// A figure of the game's over the bare loop's in each round, NaN where either failed.
std::vector<double> RatiosOver(Found& found, const std::string& figure) {
  std::vector<double> ratios;
  for (int round = 0; round < kRounds; ++round) {
    Figures& game = found[{"game", round}];
    Figures& bare = found[{"bare", round}];
    ratios.push_back(game.contains(figure) && bare.contains(figure) ? game[figure] / bare[figure]
                                                                    : kNotMeasured);
  }
  return ratios;
}

// The median of the rounds, NaN if any round failed, and the spread beside it.
double Median(std::string_view name, std::vector<double> ratios) {
  if (std::ranges::any_of(ratios, [](double ratio) { return std::isnan(ratio); })) return kNotMeasured;
  std::ranges::sort(ratios);
  const double median = ratios[ratios.size() / 2];
  fmt::print(stderr, "bench: {} over {} rounds from {:.3f} to {:.3f}, median {:.3f}\n", name, ratios.size(),
             ratios.front(), ratios.back(), median);
  return median;
}

// The figures that need drawing, each over the bare loop's, or NaN where a measurement failed.
void PrintDrawn(Found& found) {
  for (int round = 0; round < kRounds; ++round) {
    Figures& game = found[{"game", round}];
    Figures& bare = found[{"bare", round}];
    fmt::print(stderr,
               "bench: round {}: a frame of level {} takes {:.3f} ms, bare {:.3f} ms; of the map {:.3f} ms, "
               "bare {:.3f} ms; the first frame after {:.3f} s, bare {:.3f} s\n",
               round + 1, game["heaviest_level"], game["level_frame_s"] * 1000, bare["level_frame_s"] * 1000,
               game["map_frame_s"] * 1000, bare["map_frame_s"] * 1000, game["seconds_to_first_frame"],
               bare["seconds_to_first_frame"]);
  }
  Figures& survey = found[{"survey", 0}];
  Figures& bare = found[{"bare_peak", 0}];
  fmt::print(stderr, "bench: peaks of {:.1f} and {:.1f} MiB\n", survey["peak_mib"], bare["peak_mib"]);
  const double level = Median("the level's frame ratio", RatiosOver(found, "level_frame_s"));
  const double map = Median("the map's frame ratio", RatiosOver(found, "map_frame_s"));
  const double firstFrame = Median("first_frame_ratio", RatiosOver(found, "seconds_to_first_frame"));
  Print("frame_ratio", std::isnan(level) || std::isnan(map) ? kNotMeasured : std::max(level, map));
  Print("first_frame_ratio", firstFrame);
  Print("extra_memory_mib", survey.contains("peak_mib") && bare.contains("peak_mib")
                                ? survey["peak_mib"] - bare["peak_mib"]
                                : kNotMeasured);
  const Figures& minimised = found[{"minimised", 0}];
  Print("minimised_cpu_percent", minimised.contains("minimised_cpu_share")
                                     ? minimised.at("minimised_cpu_share") * kPercent
                                     : kNotMeasured);
}

}  // namespace

int Bench(const AppSetup& base) {
  // First, while this process is small: each launch is forked from it.
  Print("promo_peak_extra_mib", PromoPeakExtraMebibytes(base));
  const TempFolder measures;
  Found found = MeasureInProcesses(base, measures.Path());
  PrintDrawn(found);

  const TempFolder data;
  AppSetup setup = base;
  setup.info.dataFolder = data.Path();
  const auto timer = std::make_shared<FrameTimer>();
  setup.hooks.push_back({LoadStage::Earliest, [timer] { timer->Attach(); }});
  HeadlessApplication app(std::move(setup));
  Player player(app);

  // A campaign, from the first launch on, by touch.
  const double processorAtStart = ProcessorSeconds();
  const double gameTimeAtStart = app.Clock().SteadySeconds();
  app.Launch();
  player.ReachLevel();
  timer->counts = true;
  for (int won = 0; won < kLevelsInCampaign; ++won) {
    player.WinLevel();
    player.GoOn();
  }
  Print("headless_time_ratio",
        (ProcessorSeconds() - processorAtStart) / (app.Clock().SteadySeconds() - gameTimeAtStart));

  // A later launch, up to a level that takes touches. Virtual time makes every wait free.
  const Stopwatch::time_point launched = Stopwatch::now();
  timer->counts = false;
  app.Launch();
  const Ref<game::LevelController> level = player.ReachLevel();
  player.WaitUntil([&level] { return level->isLevelInteractable; }, 30);
  Print("startup_extra_s", Seconds(Stopwatch::now() - launched));
  timer->counts = true;

  // Level after level, as the end page's Next loads them.
  game::LevelInitializer& levels = *game::LevelInitializer::Instance();
  double afterFew = 0;
  for (int load = 1; load <= kManyLoads; ++load) {
    levels.SpawnLevel(load % kLevelsInCampaign, /*isSpecialLevel=*/false);
    app.Step(kFramesPerLoad);
    if (load == kFewLoads) afterFew = ResidentMebibytes();
  }
  Print("worst_frame_ms", timer->worstSeconds * 1000);
  Print("memory_growth", ResidentMebibytes() / afterFew);
  app.Quit();
  Print("hostile_remote_config_s", HostileRemoteConfigSeconds(base));
  return EXIT_SUCCESS;
}

}  // namespace morvane::playtest
