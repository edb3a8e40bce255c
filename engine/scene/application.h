#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/type_registry.h"
#include "engine/core/app_info.h"
#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace morvane {

enum class LoadStage {
  Earliest,
  BeforeFirstScene,
  AfterFirstScene,  // Its components have woken, and none has started.
};

struct LoadHook {
  LoadStage stage;
  std::function<void()> run;
};

// All that a run is made from.
struct AppSetup {
  // The content beside the program: what is authored, and what the build has generated.
  static std::vector<std::filesystem::path> ShippedContent();

  AppInfo info;
  std::vector<std::filesystem::path> contentFolders = ShippedContent();
  TypeRegistry types;
  std::vector<std::string> scenes;  // In build order. The first is loaded at launch.

  // These install the run's `Backend`s, in order and before any hook. What one throws fails the launch.
  std::vector<std::function<void()>> backends;
  std::vector<LoadHook> hooks;

  std::shared_ptr<IClock> clock = std::make_shared<SystemClock>();
  uint64_t seed = 0;
  bool realThreads = true;
  std::vector<std::shared_ptr<ILogSink>> logSinks;  // Beside `<name>.log` in the data folder.
};

// A running program: constructing it launches, destroying it quits. Its owner drives the frames.
class Application {
 public:
  // Throws when another copy has the data folder, a back end fails or the first scene is broken.
  explicit Application(const AppSetup& setup);
  ~Application();

  // One frame, as `Frame` describes it.
  void Step();

  // Between frames. A value that is no change does nothing.
  void SetFocus(bool hasFocus);
  void SetPaused(bool isPaused);

  // Asks the owner to quit after this frame.
  static void RequestQuit();
  static bool QuitRequested();

 private:
  static void Launch(const AppSetup& setup);
  static void TearDown();

  FolderLock dataFolderLock;
  Log::Scope logScope;
  Run run;
  bool focused = false;
  bool paused = false;
};

}  // namespace morvane
