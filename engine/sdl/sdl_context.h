#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/math.h"

struct SDL_Renderer;
struct SDL_Window;

namespace morvane {

class FrameFences;

// SDL's video, a window and its renderer. Textures share it, so that it outlives the last of them.
class SdlContext {
 public:
  enum class Display { Desktop, None };

  // The window starts hidden. Throws, with a message for the player, if there is no display or no OpenGL.
  SdlContext(Display display, const std::string& title, std::optional<glm::ivec2> size);
  ~SdlContext();
  SdlContext(const SdlContext&) = delete;
  SdlContext& operator=(const SdlContext&) = delete;

  // With no display: made on a thread of its own, which also gets the driver's way of drawing textures ready,
  // while the program starts. Its first use waits for it, on the thread that uses it from then on, and
  // throws there what opening it threw.
  static std::shared_ptr<SdlContext> OpenAside(glm::ivec2 size);

  SDL_Window* Window() const { return Opened().window; }
  SDL_Renderer* Renderer() const { return Opened().renderer; }

  // The window's size in real pixels, which on a dense display is more than its size on the desktop.
  glm::ivec2 PixelSize() const;

  // Shows what the renderer has drawn. Where the swap shows nothing, it returns once the frame before this
  // one is drawn, as a window's swap does: one frame at most is left drawing while the next is made.
  void Present();

  // Returns once every frame presented so far is drawn.
  void Finish();

 private:
  struct Aside {};
  SdlContext(Aside, glm::ivec2 size);

  void Open(Display display, const std::string& title, std::optional<glm::ivec2> size);
  void Close();
  // Waits for a context that opens aside.
  const SdlContext& Opened() const;

  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<FrameFences> fences;  // Only where the swap shows nothing.
  mutable std::thread opening;
  mutable std::exception_ptr failure;
};

}  // namespace morvane
