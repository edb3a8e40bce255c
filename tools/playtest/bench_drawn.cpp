#include "tools/playtest/bench_drawn.h"

#include <SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <fstream>
#include <limits>
#include <thread>

#include "engine/core/temp_folder.h"
#include "engine/graphics/drawing.h"
#include "engine/graphics/screen.h"
#include "engine/scene/headless_application.h"
#include "engine/sdl/sdl_device.h"
#include "engine/ui/ui_probe.h"
#include "engine/window/window.h"
#include "game/level_play/runtime/level_initializer.h"
#include "game/shell/boot/game_data_manager.h"
#include "tools/player/player.h"
#include "tools/playtest/bare_loop.h"

namespace morvane::playtest {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr glm::ivec2 kScreen{540, 960};
constexpr int kDrawnLevels = 4;      // Won by touch before the map, with drawing on.
constexpr int kTimedFrames = 240;    // Over which a frame's time is the mean.
constexpr int kStretches = 3;        // Of timed frames, in a row.
constexpr int kSettlingFrames = 60;  // After a level or the map appears, before a frame is timed.
// Of each level, to find the heaviest: twice, with a pause for the workers to rasterise it.
constexpr int kScanFrames = 20;
constexpr std::chrono::milliseconds kRasterising{100};
constexpr std::string_view kMapsOffer = "Window/Panel/Body/Play";
constexpr double kBytesPerMebibyte = 1024.0 * 1024.0;

// Before it is minimised, and then before and while its processor time is counted.
constexpr std::chrono::seconds kUntilMinimised{6};
constexpr std::chrono::seconds kSettling{1};
constexpr std::chrono::seconds kCounted{4};

double Seconds(Stopwatch::duration span) {
  return std::chrono::duration<double>(span).count();
}

double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](timeval time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Until this process's threads have all but stopped: what the game's workers began, say, is done before the
// other side of a round is timed.
void AwaitIdle() {
  constexpr std::chrono::milliseconds kWindow{50};
  constexpr double kIdleShare = 0.05;  // Of one core.
  constexpr int kLongest = 40;         // Windows.
  for (int window = 0; window < kLongest; ++window) {
    const double before = ProcessorSeconds();
    std::this_thread::sleep_for(kWindow);
    if (ProcessorSeconds() - before < kIdleShare * std::chrono::duration<double>(kWindow).count()) return;
  }
  fmt::print(stderr, "bench: the game was still busy when it passed the turn\n");
}

// The game's own device, which also notes when it first showed a frame, how heavy the last was, and, when
// asked, the draw calls of each frame that it shows.
class RecordingDevice final : public RenderDevice {
 public:
  explicit RecordingDevice(std::shared_ptr<SdlContext> context)
      : context(context), device(std::move(context)) {}

  std::unique_ptr<DeviceTexture> CreateTexture(glm::ivec2 size) override {
    ++made;
    return device.CreateTexture(size);
  }

  void Present(const RenderFrame& frame) override {
    lastVertices = frame.vertices.size();
    ++shown;
    if (records) recorded.push_back(DrawCalls::Of(frame));
    device.Present(frame);
    if (firstShown) return;
    Finish();  // As the bare loop's first frame, it is shown once it is drawn.
    firstShown = Stopwatch::now();
    firstFrame = DrawCalls::Of(frame);
  }

  Bitmap Capture(const RenderFrame& frame) override { return device.Capture(frame); }

  // Until every frame shown so far has been drawn.
  void Finish() { context->Finish(); }

  std::optional<Stopwatch::time_point> firstShown;
  std::optional<DrawCalls> firstFrame;  // Its draw calls.
  std::size_t lastVertices = 0;
  int shown = 0;
  int made = 0;  // Textures.
  bool records = false;
  std::vector<DrawCalls> recorded;

 private:
  std::shared_ptr<SdlContext> context;
  SdlDevice device;
};

// The draw calls of each stretch of timed frames of a scene, in a round.
std::vector<std::filesystem::path> StretchesOf(const std::filesystem::path& folder, std::string_view scene,
                                               int round) {
  std::vector<std::filesystem::path> files;
  for (int stretch = 0; stretch < kStretches; ++stretch) {
    files.push_back(FileOfRound(folder, fmt::format("{}.{}.frames", scene, stretch), round));
  }
  return files;
}

// Lets the workers rasterise what the screen shows, then times stretches of frames, taking turns with the
// bare loop, which replays each after it. Gives the mean real seconds of a frame, up to when the last of a
// stretch has been drawn, in the quickest stretch: the machine's load comes and goes within seconds, and
// weighs least on that one. Keeps the draw calls of the frames shown in each stretch, in `files`.
double TimeFrames(HeadlessApplication& app, RecordingDevice& device,
                  const std::vector<std::filesystem::path>& files, Turns& turns) {
  app.Step(kSettlingFrames);
  std::this_thread::sleep_for(kSettling);
  app.Step(kSettlingFrames);
  double quickest = std::numeric_limits<double>::infinity();
  for (const std::filesystem::path& file : files) {
    // After the bare loop's turn, as the bare loop draws a stretch untimed before it times it.
    if (&file != &files.front()) app.Step(kSettlingFrames);
    device.recorded.clear();
    device.recorded.reserve(kTimedFrames);
    const int madeBefore = device.made;
    device.records = true;
    const Stopwatch::time_point start = Stopwatch::now();
    app.Step(kTimedFrames);
    device.Finish();
    quickest = std::min(quickest, Seconds(Stopwatch::now() - start) / kTimedFrames);
    device.records = false;
    if (device.made != madeBefore) {
      fmt::print(stderr, "bench: {} textures were made in the timed frames\n", device.made - madeBefore);
    }
    // A stretch replayed with no frames would take no time at all.
    if (device.recorded.empty()) throw std::runtime_error("The game showed none of the timed frames");
    if (std::ssize(device.recorded) != kTimedFrames) {
      fmt::print(stderr, "bench: only {} of {} timed frames were shown\n", device.recorded.size(),
                 kTimedFrames);
    }
    SaveFrames(device.recorded, file);
    AwaitIdle();
    turns.Pass(kBareSide);
    turns.Await(kGameSide);
  }
  return quickest;
}

// The place in the order of the level whose frame has the most vertices.
int HeaviestLevel(HeadlessApplication& app, const RecordingDevice& device) {
  game::LevelInitializer& levels = *game::LevelInitializer::Instance();
  int heaviest = 0;
  std::size_t most = 0;
  for (int index = 0; index < static_cast<int>(levels.activeOrderedLevels.size()); ++index) {
    levels.SpawnLevel(index, /*isSpecialLevel=*/false);
    app.Step(kScanFrames);
    std::this_thread::sleep_for(kRasterising);
    app.Step(kScanFrames);
    if (device.lastVertices > most) {
      most = device.lastVertices;
      heaviest = index;
    }
  }
  return heaviest;
}

}  // namespace

double PeakMebibytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) * 1024 / kBytesPerMebibyte;
}

void SaveFigures(const Figures& figures, const std::filesystem::path& file) {
  std::ofstream out(file);
  for (const auto& [name, value] : figures) out << name << ' ' << value << '\n';
}

std::filesystem::path FileOfRound(const std::filesystem::path& folder, std::string_view name, int round) {
  return folder / fmt::format("{}.{}", round, name);
}

Figures LoadFigures(const std::filesystem::path& file) {
  Figures figures;
  std::ifstream in(file);
  std::string name;
  for (double value = 0; in >> name >> value;) figures[name] = value;
  return figures;
}

namespace {

// The game drawn at the bench's size, started as its window starts it: the context opens while the game
// launches and makes its first frame.
class DrawnGame {
 public:
  explicit DrawnGame(AppSetup base)
      : context(std::make_shared<SdlContext>(SdlContext::Display::None, kScreen)),
        device(std::make_shared<RecordingDevice>(context)),
        app(WithDrawing(std::move(base))),
        player(app) {
    app.setup.realThreads = true;  // As in the game's window: pictures are rasterised beside the frames.
    context->OpenWhile("", [this] {
      app.Launch();
      MakeFirstFrame();
    });
    if (!device->firstShown) throw std::runtime_error("The game showed no frame");
  }

  // Wins levels and then one more, after which the map comes and offers the next level.
  void ReachMap(int levelsBefore) {
    player.ReachLevel();
    for (int won = 0; won < levelsBefore; ++won) {
      player.WinLevel();
      player.GoOn();
    }
    game::NimbrelRemoteEntries& entries = game::GameDataManager::Entries();
    entries.showNextButton = false;
    entries.showMap = true;
    player.WinLevel();
    if (!app.RunUntil([] { return static_cast<bool>(FindPressable(kMapsOffer)); })) {
      throw std::runtime_error("The map did not offer the next level");
    }
  }

 private:
  // As the window makes it, on the real clock. A frame is held back while its pictures are rasterised, for
  // a second at most: virtual frames in a row would end that wait in a few milliseconds, and show the
  // splash without its backdrop.
  void MakeFirstFrame() {
    const Stopwatch::time_point giveUp = Stopwatch::now() + Window::kLongestFirstFrame;
    Stopwatch::time_point last = Stopwatch::now();
    while (!device->firstShown && Stopwatch::now() < giveUp) {
      const Stopwatch::time_point now = Stopwatch::now();
      app.StepBy(std::chrono::duration_cast<TimeSpan>(now - last));
      last = now;
      if (!device->firstShown) std::this_thread::sleep_for(Window::kWhileHeldBack);
    }
  }

  AppSetup WithDrawing(AppSetup setup) {
    setup.info.dataFolder = data.Path();
    setup.backends.insert(setup.backends.begin(), [device = device] {
      Screen::Resize(kScreen);
      Drawing::Start(device);
    });
    setup.hooks.insert(setup.hooks.begin(),
                       {LoadStage::Earliest, [context = context] { context->LetOpen(); }});
    return setup;
  }

  const TempFolder data;

 public:
  const std::shared_ptr<SdlContext> context;
  const std::shared_ptr<RecordingDevice> device;
  HeadlessApplication app;
  Player player;
};

}  // namespace

void SurveyDrawnGame(AppSetup setup, const std::filesystem::path& folder) {
  DrawnGame drawn(std::move(setup));
  drawn.ReachMap(kDrawnLevels);
  Figures figures{{"peak_mib", PeakMebibytes()}};  // Of the campaign: the search below loads every level.
  drawn.player.GoOn();  // Off the map: a level spawned under it would not be on show.
  figures["heaviest_level"] = HeaviestLevel(drawn.app, *drawn.device);
  drawn.app.Quit();
  SaveFigures(figures, folder / "survey.figures");
}

void MeasureDrawnGame(AppSetup setup, const std::filesystem::path& folder, int round, Turns& turns) {
  const Stopwatch::time_point start = Stopwatch::now();
  DrawnGame drawn(std::move(setup));
  Figures figures{{"seconds_to_first_frame", Seconds(*drawn.device->firstShown - start)}};
  SaveFrames({*drawn.device->firstFrame}, FileOfRound(folder, "first.frames", round));
  const int heaviest = static_cast<int>(LoadFigures(folder / "survey.figures").at("heaviest_level"));
  AwaitIdle();  // The workers go on with what the first frame began.
  turns.Pass(kBareSide);
  turns.Await(kGameSide);
  drawn.ReachMap(0);
  // Timed once the map has come and offers the next level, not while it comes.
  figures["map_frame_s"] = TimeFrames(drawn.app, *drawn.device, StretchesOf(folder, "map", round), turns);
  drawn.player.GoOn();
  game::LevelInitializer::Instance()->SpawnLevel(heaviest, /*isSpecialLevel=*/false);
  figures["level_frame_s"] = TimeFrames(drawn.app, *drawn.device, StretchesOf(folder, "level", round), turns);
  figures["heaviest_level"] = heaviest;
  drawn.app.Quit();
  SaveFigures(figures, FileOfRound(folder, "game.figures", round));
}

namespace {

// Shows the game's first frame of a round, from when it has read its draw calls: a program that draws them
// has them in its code.
BareLoop ShowFirstFrame(const std::filesystem::path& folder, int round, Figures& figures) {
  const std::vector<DrawCalls> first = LoadFrames(FileOfRound(folder, "first.frames", round));
  const Stopwatch::time_point start = Stopwatch::now();
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  BareLoop loop(kScreen, first.at(0));
  figures["seconds_to_first_frame"] = Seconds(Stopwatch::now() - start);
  return loop;
}

}  // namespace

void MeasureBareLoop(const std::filesystem::path& folder, int round, Turns& turns) {
  turns.Await(kBareSide);
  Figures figures;
  BareLoop loop = ShowFirstFrame(folder, round, figures);
  turns.Pass(kGameSide);
  // Each stretch over as many frames as the game's time was, held back ones included, once the game has
  // timed it; the quickest, as the game's.
  const auto quickest = [&](std::string_view scene) {
    double seconds = std::numeric_limits<double>::infinity();
    for (const std::filesystem::path& stretch : StretchesOf(folder, scene, round)) {
      turns.Await(kBareSide);
      seconds = std::min(seconds, loop.Replay(LoadFrames(stretch)) / kTimedFrames);
      turns.Pass(kGameSide);
    }
    return seconds;
  };
  figures["map_frame_s"] = quickest("map");
  figures["level_frame_s"] = quickest("level");
  SaveFigures(figures, FileOfRound(folder, "bare.figures", round));
}

void MeasureBarePeak(const std::filesystem::path& folder) {
  Figures figures;  // Its first frame too, which nothing compares.
  BareLoop loop = ShowFirstFrame(folder, 0, figures);
  // With a texture of each size: the recorded frames are the bench's, and weigh more than those the game
  // holds while it records.
  loop.Replay(LoadFrames(StretchesOf(folder, "map", 0).front(), 1), BareLoop::Textures::OfEachSize);
  loop.Replay(LoadFrames(StretchesOf(folder, "level", 0).front(), 1), BareLoop::Textures::OfEachSize);
  figures["peak_mib"] = PeakMebibytes();
  SaveFigures(figures, FileOfRound(folder, "bare_peak.figures", 0));
}

void MeasureMinimised(AppSetup setup, const std::filesystem::path& folder) {
  const TempFolder data;
  setup.info.dataFolder = data.Path();
  Window window(std::move(setup), {.size = kScreen});
  std::thread minimiser([&folder] {
    std::this_thread::sleep_for(kUntilMinimised);
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_MINIMIZED;
    SDL_PushEvent(&event);
    std::this_thread::sleep_for(kSettling);
    const double before = ProcessorSeconds();
    const Stopwatch::time_point start = Stopwatch::now();
    std::this_thread::sleep_for(kCounted);
    SaveFigures({{"minimised_cpu_share", (ProcessorSeconds() - before) / Seconds(Stopwatch::now() - start)}},
                FileOfRound(folder, "minimised.figures", 0));
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
  });
  window.Run();
  minimiser.join();
}

}  // namespace morvane::playtest
