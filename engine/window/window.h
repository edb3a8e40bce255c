#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/application.h"
#include "engine/sdl/sdl_context.h"
#include "engine/window/frame_pacer.h"

union SDL_Event;

namespace morvane {

struct WindowOptions {
  std::string icon;                // The name of an image.
  std::optional<glm::ivec2> size;  // In the desktop's units. Without one the window fits the desktop.
};

// Runs an application in a window on the desktop.
class Window {
 public:
  // Opens the window and launches the application, which has made its first frame once this returns. Throws
  // when there is no display, or the launch fails.
  Window(AppSetup setup, const WindowOptions& options);

  // Drives frames until the window is closed, SIGINT or SIGTERM arrives, or the application asks to quit.
  void Run();

  // How the first frame is waited for: frame after frame on the real clock, with this pause after each that
  // is held back for its pictures, and for this long at most.
  static constexpr std::chrono::milliseconds kWhileHeldBack{1};
  static constexpr std::chrono::seconds kLongestFirstFrame{1};

 private:
  AppSetup WithDrawing(AppSetup setup);
  void MakeFirstFrame();
  void FitScreen();
  void HandleEvents();
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(int kind);
  void Pace();

  std::shared_ptr<SdlContext> context;
  std::optional<Application> application;
  FramePacer pacer;
  bool minimised = false;
  bool verticalSync = false;
};

}  // namespace morvane
