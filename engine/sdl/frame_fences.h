#pragma once

#include <cstdint>

namespace morvane {

// What waits for frames where the swap shows nothing, on the context current when it is made: a frame starts
// drawing as it is presented, and the one before it has been drawn. Without fences in the driver it waits for
// each frame.
class FrameFences {
 public:
  FrameFences();
  FrameFences(const FrameFences&) = delete;
  FrameFences& operator=(const FrameFences&) = delete;
  ~FrameFences();

  void Presented();
  // Until every frame presented has been drawn.
  void Finish();
  // Until the frame still drawing has been drawn.
  void Wait();

 private:
  using Sync = struct Opaque*;

  void (*flush)();
  void (*finish)();
  Sync (*fence)(unsigned, unsigned);
  unsigned (*wait)(Sync, unsigned, std::uint64_t);
  void (*drop)(Sync);
  Sync drawing = nullptr;
};

}  // namespace morvane
