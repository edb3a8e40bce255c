#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"

struct SDL_Renderer;
struct SDL_Window;

namespace morvane {

// SDL's video, a window and its renderer. Textures share it, so that it outlives the last of them.
class SdlContext {
 public:
  enum class Display { Desktop, None };

  // The window starts hidden. Throws, with a message for the player, if there is no display or no OpenGL.
  SdlContext(Display display, const std::string& title, std::optional<glm::ivec2> size);
  ~SdlContext();
  SdlContext(const SdlContext&) = delete;
  SdlContext& operator=(const SdlContext&) = delete;

  SDL_Window* Window() const { return window; }
  SDL_Renderer* Renderer() const { return renderer; }

  // The window's size in real pixels, which on a dense display is more than its size on the desktop.
  glm::ivec2 PixelSize() const;

  // Shows what the renderer has drawn. Where the swap shows nothing, it returns once the frame before this
  // one is drawn, as a window's swap does: one frame at most is left drawing while the next is made.
  void Present();

  // Returns once every frame presented so far is drawn.
  void Finish();

 private:
  void Open(Display display, const std::string& title, std::optional<glm::ivec2> size);
  void Close();

  struct Fences;

  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<Fences> fences;  // Only where the swap shows nothing.
};

}  // namespace morvane
