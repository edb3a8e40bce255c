#include "engine/sdl/sdl_context.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <malloc.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/core/workers.h"
#include "engine/graphics/screen.h"
#include "engine/sdl/frame_fences.h"

namespace morvane {
namespace {

constexpr float kShareOfDesktop = 0.9f;

std::runtime_error Failure(std::string_view what) {
  return std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

// With no display SDL falls back on a driver that shows nothing, which is right only when it was asked for.
bool FellBackOnNoDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return !SDL_GetHint(SDL_HINT_VIDEODRIVER) &&
         (driver == "offscreen" || driver == "dummy" || driver == "evdev");
}

// A display that is named but cannot be reached needs another remedy than none at all.
std::string NoDisplayMessage() {
  for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"}) {
    const char* name = std::getenv(variable);
    if (name && *name) {
      return fmt::format("There is no display to open a window on: {} names \"{}\", which cannot be reached.",
                         variable, name);
    }
  }
  return "There is no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set.";
}

glm::ivec2 SizeForDesktop() {
  SDL_Rect desktop{};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return Screen::kDefaultSize;
  const Vec2 shape(Screen::kDefaultSize);
  const Vec2 room = Vec2(desktop.w, desktop.h) * kShareOfDesktop / shape;
  return glm::round(shape * std::min(room.x, room.y));
}

// Mesa leaves its own allocations behind when it is unloaded, and a leak checker then blames the game.
void KeepGraphicsDriverLoaded() {
  std::vector<std::string> libraries;
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(info->dlpi_name);
        return 0;
      },
      &libraries);
  for (const std::string& library : libraries) {
    if (library.ends_with("_dri.so") || library.find("_mesa.so") != std::string::npos) {
      dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
  }
}

// Pixels come and go in blocks of megabytes: a drawing's raster, and with a software driver each texture too.
// Once such a block is freed the allocator would keep it for reuse, and then raise the size from which it
// does so; the heap ends up holding tens of megabytes of holes between the blocks in use. Blocks from this
// size on go straight back to the system instead. The smaller blocks that the workers free are given back
// once they are idle (`PictureCache`), which this does not make needless: see there.
void GiveLargeBlocksBack() {
  constexpr int kLargeBlock = 256 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

// The driver makes its code for a way of drawing when that is first used, in some milliseconds. A texture
// blended as the frames blend theirs is drawn once, and then cleared, before the first frame needs it.
void GetTexturesReady(SDL_Renderer* renderer) {
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
  if (!texture) return;
  constexpr std::uint32_t kWhite = 0xFFFFFFFF;
  SDL_UpdateTexture(texture, nullptr, &kWhite, sizeof kWhite);
  SDL_SetTextureBlendMode(
      texture, SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                          SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                          SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
  const SDL_Color white{255, 255, 255, 255};
  const std::array<SDL_Vertex, 3> triangle{SDL_Vertex{{0, 0}, white, {0, 0}},
                                           SDL_Vertex{{4, 0}, white, {1, 0}},
                                           SDL_Vertex{{0, 4}, white, {0, 1}}};
  SDL_RenderGeometry(renderer, texture, triangle.data(), static_cast<int>(triangle.size()), nullptr, 0);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderFlush(renderer);
  if (const auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))) finish();
  SDL_DestroyTexture(texture);
}

template <class Step>
void Take(Step& step) {
  step.isTaken = true;
  step.done.set_value();
}

}  // namespace

SdlContext::SdlContext(Display display, std::optional<glm::ivec2> size) : display(display) {
  try {
    Start(display, size);
  } catch (...) {
    Close();
    throw;
  }
}

SdlContext::SdlContext(Display display, const std::string& title, std::optional<glm::ivec2> size)
    : SdlContext(display, size) {
  // Once the delegated constructor is done, the destructor closes what this leaves open.
  try {
    Open(title);
  } catch (...) {
    FailOpening();
    throw;
  }
  Take(rendererOpened);
}

SdlContext::~SdlContext() {
  Close();
}

void SdlContext::OpenWhile(const std::string& title, const std::function<void()>& meanwhile,
                           const std::function<void()>& whenOpen) {
  std::exception_ptr failure;
  std::thread beside([this, &meanwhile, &failure] {
    ReserveThreadHeap();
    try {
      meanwhile();
    } catch (...) {
      failure = std::current_exception();
    }
    // The context can be current on one thread only.
    if (SDL_GL_GetCurrentContext()) SDL_GL_MakeCurrent(SDL_GL_GetCurrentWindow(), nullptr);
    SDL_TLSCleanup();  // SDL frees what it keeps for a thread only for threads of its own.
    LetOpen();
  });
  try {
    mayOpen.wait(false);
    Open(title);
    GetTexturesReady(renderer);
    if (whenOpen) whenOpen();
    SDL_GL_MakeCurrent(window, nullptr);
    Take(rendererOpened);
  } catch (...) {
    failed = true;
    FailOpening();
    beside.join();
    throw;
  }
  beside.join();
  if (failure) std::rethrow_exception(failure);
}

void SdlContext::LetOpen() const {
  if (mayOpen || mayOpen.exchange(true)) return;
  mayOpen.notify_all();
}

const SdlContext& SdlContext::Await(const Step& step) const {
  LetOpen();
  step.awaited.get();
  return *this;
}

void SdlContext::FailOpening() {
  for (Step* step : {&windowOpened, &rendererOpened}) {
    if (!std::exchange(step->isTaken, true)) step->done.set_exception(std::current_exception());
  }
}

glm::ivec2 SdlContext::PixelSize() const {
  glm::ivec2 size{};
  SDL_GetWindowSizeInPixels(Window(), &size.x, &size.y);
  return size;
}

void SdlContext::Present() {
  SDL_RenderPresent(Renderer());
  if (fences) fences->Presented();
  presented = true;
}

void SdlContext::Finish() {
  SDL_RenderFlush(Renderer());
  if (fences) fences->Finish();
}

void SdlContext::Start(Display display, std::optional<glm::ivec2> size) {
  GiveLargeBlocksBack();
  if (display == Display::None) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);

  // SDL turns SIGINT and SIGTERM into a quit event, which only a window's loop would read.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, display == Display::None ? "1" : "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");

  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || FellBackOnNoDisplay()) {
    throw std::runtime_error(NoDisplayMessage());
  }
  sizeOnDesktop = size ? *size : SizeForDesktop();
}

// Whatever fails here also fails what waits for the window.
void SdlContext::Open(const std::string& title) {
  window = SDL_CreateWindow(
      title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, sizeOnDesktop.x, sizeOnDesktop.y,
      SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) throw Failure("Cannot open a window");
  Take(windowOpened);
  renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer) throw Failure("Cannot draw with OpenGL");
  KeepGraphicsDriverLoaded();
  // A window's swap waits for its frames. With no display the swap does nothing, and a software driver then
  // queues frame after frame in memory, drawn late or not at all, up to hundreds of megabytes.
  if (display == Display::None) fences = std::make_unique<FrameFences>();
}

void SdlContext::Close() {
  fences.reset();  // It waits for the frame still drawing.
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace morvane
