/*
 * Starts one run of the program, steps it frame by frame and ends it. Launch installs the back
 * ends in the order in which later steps need them, then loads the first scene between the hook
 * stages. Step raises the frame's signals and calls the world in a fixed order, so what one phase
 * changes is there for the phases after it. Both the destructor and a launch that fails leave
 * through TearDown.
 */
#include "engine/scene/application.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/content/content_library.h"
#include "engine/core/frame.h"
#include "engine/core/log_sinks.h"
#include "engine/core/preferences.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/workers.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace morvane {
namespace {

PerRun<bool> quitRequested;

// Of the settings assets, which the load hooks read as the program starts.
constexpr std::string_view kSettingsFolder = "Config";

std::vector<std::shared_ptr<ILogSink>> SinksOf(const AppSetup& setup) {
  std::string fileName = setup.info.name + ".log";
  // The parameter is unsigned because tolower is undefined for negative values. The name "Lamp"
  // gives "lamp.log".
  std::ranges::transform(fileName, fileName.begin(),
                         [](unsigned char letter) { return std::tolower(letter); });
  std::vector<std::shared_ptr<ILogSink>> sinks = setup.logSinks;
  sinks.push_back(std::make_shared<FileLog>(setup.info.dataFolder / fileName));
  return sinks;
}

void RunHooks(const AppSetup& setup, LoadStage stage) {
  for (const LoadHook& hook : setup.hooks) {
    if (hook.stage == stage) Guarded(nullptr, hook.run);
  }
}

}  // namespace

std::vector<std::filesystem::path> AppSetup::ShippedContent() {
  return {ProgramFolder() / "content", ProgramFolder() / "generated"};
}

// Members are built in the order of their declaration, so the folder is locked before the log file
// in it is opened. They go in reverse, so the log outlives the run and the lock is released last.
Application::Application(const AppSetup& setup)
    : dataFolderLock(setup.info.dataFolder), logScope(SinksOf(setup)) {
  // A constructor that throws does not get its destructor run, so a failed launch is torn down
  // here. Quitting is not raised and preferences are not saved on this path.
  try {
    Launch(setup);
  } catch (...) {
    if (ContentLibrary* library = Backend<ContentLibrary>::Find()) library->DropReadAhead();
    TearDown();
    throw;
  }
  SetFocus(true);
}

Application::~Application() {
  // Quitting is announced while the world is still whole. Preferences are saved last, so that what
  // components set on their way out is written too.
  Frame::Quitting.Raise();
  World::Current().TellQuit();
  TearDown();
  Preferences::SaveAndWait();
}

void Application::Launch(const AppSetup& setup) {
  AppInfo::SetCurrent(setup.info);
  Backend<IClock>::Install(setup.clock);
  Time::Begin();
  Random::Seed(setup.seed);
  Backend<IWorkers>::Install(setup.realThreads ? MakeThreadWorkers() : MakeVirtualWorkers());
  Backend<ContentLibrary>::Emplace<ContentLibrary>(setup.contentFolders);
  // Virtual workers would only read them as the first frame begins, once the hooks have read them.
  if (setup.realThreads) ContentLibrary::Current().ReadAhead(kSettingsFolder);
  Backend<TypeRegistry>::Emplace<TypeRegistry>(setup.types);
  Scenes::SetBuildOrder(setup.scenes);
  Log::Info("{} {} is starting", setup.info.name, setup.info.version);
  Preferences::Open(setup.info.dataFolder);
  for (const auto& install : setup.backends) install();

  RunHooks(setup, LoadStage::Earliest);
  RunHooks(setup, LoadStage::BeforeFirstScene);
  Scenes::LoadFirst();
  RunHooks(setup, LoadStage::AfterFirstScene);
  ContentLibrary::Current().DropReadAhead();  // Read as the program starts, or not at all.
}

// Components and routines end while all that they may use on their way out is still there.
void Application::TearDown() {
  World::Current().DestroyEverything();
  Routines::StopEverything();
}

void Application::Step() {
  World& world = World::Current();
  Time::BeginFrame();
  Frame::Input.Raise();
  Scenes::Advance();
  world.StartNewcomers();
  // A frame may hold no physics step, one or several.
  while (Time::NextPhysicsStep()) {
    world.FixedUpdate();
    Frame::Physics.Raise();
  }
  world.Update();
  Frame::Tweens.Raise();
  Routines::Resume();
  // Components that came to life since the first call get their start before the late update.
  world.StartNewcomers();
  Frame::Animation.Raise();
  world.LateUpdate();
  world.DestroyDoomed();
  Frame::Layout.Raise();
  Frame::Draw.Raise();
  Routines::ResumeAtEndOfFrame();
  // The earlier pass keeps doomed objects out of layout and drawing. This one takes what the
  // end-of-frame routines doomed.
  world.DestroyDoomed();
  Preferences::SaveIfDue();
}

void Application::SetFocus(bool hasFocus) {
  if (std::exchange(focused, hasFocus) == hasFocus) return;
  Frame::FocusChanged.Raise(hasFocus);
  World::Current().TellFocus(hasFocus);
}

// A paused program may be killed without another frame.
void Application::SetPaused(bool isPaused) {
  if (std::exchange(paused, isPaused) == isPaused) return;
  Frame::PauseChanged.Raise(isPaused);
  World::Current().TellPause(isPaused);
  if (isPaused) Preferences::SaveAndWait();
}

void Application::RequestQuit() {
  *quitRequested = true;
}

bool Application::QuitRequested() {
  return *quitRequested;
}

}  // namespace morvane
