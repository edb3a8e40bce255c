#pragma once

#include <filesystem>
#include <vector>

#include "engine/graphics/render_device.h"

namespace morvane::playtest {

// One frame's draw calls, as a device got them, with each texture reduced to its size.
struct DrawCalls {
  struct Call {
    glm::ivec2 textureSize{0, 0};
    int first = 0;
    int count = 0;
    bool clipped = false;
    Rect clip;
    bool masked = false;  // With a mask interaction, while the frame has masks.
  };

  glm::ivec2 size{0, 0};
  Pixel background;
  std::vector<DeviceVertex> vertices;
  std::vector<Call> calls;
  std::vector<Call> masks;

  static DrawCalls Of(const RenderFrame& frame);
  void Save(const std::filesystem::path& file) const;
  static DrawCalls Load(const std::filesystem::path& file);
};

// A plain SDL window and renderer, with nothing of the game: what the game's figures are measured against.
class BareLoop {
 public:
  // Opens SDL's video, the window and the renderer, and shows a first, empty frame.
  explicit BareLoop(glm::ivec2 size);
  ~BareLoop();
  BareLoop(const BareLoop&) = delete;
  BareLoop& operator=(const BareLoop&) = delete;

  // Real seconds from the start of this loop to its first frame shown.
  double FirstFrameSeconds() const { return firstFrameSeconds; }

  // Draws the calls `frames` times over, as the game's device draws them, and gives the mean real seconds of
  // a frame.
  double Replay(const DrawCalls& frame, int frames);

 private:
  void Draw(const DrawCalls& frame);

  struct Sdl;
  std::unique_ptr<Sdl> sdl;
  double firstFrameSeconds = 0;
};

}  // namespace morvane::playtest
