#include "engine/window/window.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/core/time.h"
#include "engine/graphics/drawing.h"
#include "engine/graphics/image.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/io/deep_links.h"
#include "engine/io/url.h"
#include "engine/pixels/surface.h"
#include "engine/sdl/sdl_device.h"
#include "engine/window/input_events.h"

namespace morvane {
namespace {

constexpr glm::ivec2 kSmallestSize{135, 240};
constexpr glm::ivec2 kIconSize{128, 128};
constexpr int kUsualRefreshRate = 60;

// How often a minimised window looks for a signal, in milliseconds. Its own events wake it at once.
constexpr int kMinimisedWait = 250;

// With vertical sync the display keeps time. Sleeping is then only for drivers that ignore the request, and
// must not compete with those that honour it.
constexpr double kRateWithSync = 1.03;

int RefreshRateOf(SDL_Window* window) {
  SDL_DisplayMode mode{};
  SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
  return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

// SDL hands a link over as something dropped on the window, and the text is ours to free.
void HandleDrop(const SDL_DropEvent& drop) {
  const std::unique_ptr<char, decltype(&SDL_free)> text(drop.file, SDL_free);
  if (text && !UrlScheme(text.get()).empty()) DeepLinks::Activated.Raise(text.get());
}

}  // namespace

// The window opens while the application launches and makes its first frame on a thread of its own. From
// then on the application runs on this thread, which reads the window's events.
Window::Window(AppSetup setup, const WindowOptions& options)
    : context(std::make_shared<SdlContext>(SdlContext::Display::Desktop, options.size)) {
  const std::string title = setup.info.name;
  Bitmap icon;
  context->OpenWhile(
      title,
      [&] {
        application.emplace(WithDrawing(std::move(setup)));
        icon = Image::Load(options.icon).Rasterise(kIconSize);
        MakeFirstFrame();
      },
      [this] {
        // Shown before the first frame is, which a hidden window would not show.
        SDL_SetWindowMinimumSize(context->Window(), kSmallestSize.x, kSmallestSize.y);
        SDL_ShowWindow(context->Window());
      });
  if (!icon.Empty()) SDL_SetWindowIcon(context->Window(), ViewAsSurface(icon).get());
}

void Window::Run() {
  for (HandleEvents(); !Application::QuitRequested(); HandleEvents()) {
    if (minimised) {
      SDL_WaitEventTimeout(nullptr, kMinimisedWait);
      continue;
    }
    FitScreen();
    application->Step();
    Pace();
  }
}

// The screen has a size before the first component wakes: the window's on the desktop, since it may still be
// opening. On a dense display the first frame fits the window's real pixels. The back ends have started their
// threads by the first hook, and the workers theirs.
AppSetup Window::WithDrawing(AppSetup setup) {
  setup.backends.insert(setup.backends.begin(), [this] {
    Screen::Resize(PlayArea(context->SizeOnDesktop()).Size());
    Drawing::Start(std::make_shared<SdlDevice>(context));
  });
  setup.hooks.insert(setup.hooks.begin(), {LoadStage::Earliest, [this] { context->LetOpen(); }});
  return setup;
}

// Frame after frame until one is shown, the window fails to open, or a while has gone by: a frame is held
// back only while its pictures are being rasterised, and then not for long.
void Window::MakeFirstFrame() {
  const auto giveUp = std::chrono::steady_clock::now() + kLongestFirstFrame;
  while (!context->HasFailed() && !Application::QuitRequested() &&
         std::chrono::steady_clock::now() < giveUp) {
    FitScreen();
    application->Step();
    if (context->HasPresented()) return;
    std::this_thread::sleep_for(kWhileHeldBack);  // Leaves the workers the processor.
  }
}

void Window::FitScreen() {
  Screen::Resize(PlayArea(context->PixelSize()).Size());
}

void Window::HandleEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::Handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) return Application::RequestQuit();
  if (event.type == SDL_WINDOWEVENT) return HandleWindowEvent(event.window.event);
  if (event.type == SDL_DROPTEXT || event.type == SDL_DROPFILE) return HandleDrop(event.drop);

  glm::ivec2 units{};
  SDL_GetWindowSize(context->Window(), &units.x, &units.y);
  if (auto input = ToInputEvent(event, PlayArea(context->PixelSize()), units)) Input::Post(std::move(*input));
}

void Window::HandleWindowEvent(int kind) {
  switch (kind) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: application->SetFocus(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: application->SetFocus(false); break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: minimised = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: minimised = false; break;
    default: break;
  }
  application->SetPaused(minimised);
}

void Window::Pace() {
  if (verticalSync != Screen::VerticalSync()) {
    verticalSync = Screen::VerticalSync();
    SDL_RenderSetVSync(context->Renderer(), verticalSync);
  }
  const int target = Screen::TargetFrameRate();
  const double rate =
      (target > 0 ? target : RefreshRateOf(context->Window())) * (verticalSync ? kRateWithSync : 1);
  std::this_thread::sleep_for(std::chrono::duration<double>(pacer.SecondsToWait(Time::Real(), rate)));
}

}  // namespace morvane
