#pragma once

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"

struct SDL_Renderer;
struct SDL_Window;

namespace morvane {

class FrameFences;

// SDL's video, a window and its renderer. Textures share it, so that it outlives the last of them. Video
// starts and ends on the thread that makes the context, which reads the window's events.
class SdlContext {
 public:
  enum class Display { Desktop, None };

  // Starts video and settles the window's size; `OpenWhile` opens the window. Throws, with a message for the
  // player, if there is no display.
  SdlContext(Display display, std::optional<glm::ivec2> size);
  // Opens the window too, hidden. Throws, with a message for the player, if there is no display or no OpenGL.
  SdlContext(Display display, const std::string& title, std::optional<glm::ivec2> size);
  ~SdlContext();
  SdlContext(const SdlContext&) = delete;
  SdlContext& operator=(const SdlContext&) = delete;

  // Opens the window, hidden, and its renderer, with the driver's way of drawing textures made ready, while
  // `meanwhile` runs on a thread of its own. That thread may use the context from the start: what needs the
  // window waits there until it is open, and throws if it cannot be. Once it is open, and before the other
  // thread may draw, `whenOpen` runs here.
  // Returns once both are done, with the context current on neither thread, so that the next to draw takes
  // it. Throws what opening threw, else what `meanwhile` threw.
  void OpenWhile(const std::string& title, const std::function<void()>& meanwhile,
                 const std::function<void()>& whenOpen = {});
  // Whether the window or its renderer could not be opened.
  bool HasFailed() const { return failed; }
  // Loading the graphics driver holds up every thread that starts meanwhile. So a window that opens while
  // another thread works waits until that has started its own threads and calls this, waits for the window,
  // or has ended.
  void LetOpen() const;

  SDL_Window* Window() const { return Await(windowOpened).window; }
  SDL_Renderer* Renderer() const { return Await(rendererOpened).renderer; }

  // The window's size on the desktop, known before it is open.
  glm::ivec2 SizeOnDesktop() const { return sizeOnDesktop; }
  // The window's size in real pixels, which on a dense display is more than its size on the desktop.
  glm::ivec2 PixelSize() const;

  // Shows what the renderer has drawn. Where the swap shows nothing, it returns once the frame before this
  // one is drawn, as a window's swap does: one frame at most is left drawing while the next is made.
  void Present();
  bool HasPresented() const { return presented; }

  // Returns once every frame presented so far is drawn.
  void Finish();

 private:
  void Start(Display display, std::optional<glm::ivec2> size);
  void Open(const std::string& title);
  void Close();
  // A step in opening, which one thread takes and any may wait for.
  struct Step {
    std::promise<void> done;
    std::shared_future<void> awaited = done.get_future().share();
    bool isTaken = false;
  };

  // Waits for a step while the window opens on another thread.
  const SdlContext& Await(const Step& step) const;
  // Fails the steps not taken yet.
  void FailOpening();

  Display display;
  glm::ivec2 sizeOnDesktop{};
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<FrameFences> fences;  // Only where the swap shows nothing.
  mutable std::atomic<bool> mayOpen = false;
  std::atomic<bool> failed = false;
  Step windowOpened;
  Step rendererOpened;  // With the driver's way of drawing textures ready, where it opens beside another
                        // thread.
  bool presented = false;
};

}  // namespace morvane
