/*
 * Keeps at most one presented frame drawing while the next is made. `Presented` puts a fence
 * behind the new frame and flushes it, and then waits for the fence of the frame before. The
 * driver's functions are looked up at run time and may be null, in which case `Presented` falls
 * back on `Finish`.
 */
#include "engine/sdl/frame_fences.h"

#include <SDL.h>

#include <utility>

namespace morvane {
namespace {

constexpr unsigned kGpuCommandsComplete = 0x9117;
constexpr unsigned kFlushCommands = 0x1;
constexpr std::uint64_t kForever = ~std::uint64_t{0};

}  // namespace

FrameFences::FrameFences()
    : flush(reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"))),
      finish(reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))),
      fence(reinterpret_cast<Sync (*)(unsigned, unsigned)>(SDL_GL_GetProcAddress("glFenceSync"))),
      wait(reinterpret_cast<unsigned (*)(Sync, unsigned, std::uint64_t)>(
          SDL_GL_GetProcAddress("glClientWaitSync"))),
      drop(reinterpret_cast<void (*)(Sync)>(SDL_GL_GetProcAddress("glDeleteSync"))) {}

FrameFences::~FrameFences() {
  Wait();
}

void FrameFences::Presented() {
  if (!fence || !wait || !drop || !flush) return Finish();
  const Sync latest = fence(kGpuCommandsComplete, 0);
  flush();
  Wait();
  drawing = latest;
}

void FrameFences::Finish() {
  Wait();
  if (finish) finish();
}

void FrameFences::Wait() {
  // Without fence functions `drawing` stays null, so the null `wait` and `drop` are not called.
  if (!drawing) return;
  wait(drawing, kFlushCommands, kForever);
  drop(std::exchange(drawing, nullptr));
}

}  // namespace morvane
