#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <vector>

#include "engine/graphics/render_device.h"

namespace morvane::playtest {

// One frame's draw calls, as a device drew them, with each texture reduced to its size and to which of the
// game's it was.
struct DrawCalls {
  struct Call {
    glm::ivec2 textureSize{0, 0};
    std::uintptr_t texture = 0;  // Where the game's texture was: the same for calls that drew with one.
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
};

// Frames in the order they were shown.
void SaveFrames(const std::vector<DrawCalls>& frames, const std::filesystem::path& file);
// At most `most` of them, from the first.
std::vector<DrawCalls> LoadFrames(const std::filesystem::path& file,
                                  std::size_t most = std::numeric_limits<std::size_t>::max());

// A plain SDL window and renderer, with nothing of the game: what the game's figures are measured against.
class BareLoop {
 public:
  // Opens SDL's video, the window and the renderer, and shows `first` once it is drawn: the game's own first
  // frame, with a texture of each of the game's made and written as it draws.
  BareLoop(glm::ivec2 size, const DrawCalls& first);
  ~BareLoop();
  BareLoop(const BareLoop&) = delete;
  BareLoop& operator=(const BareLoop&) = delete;
  BareLoop(BareLoop&&) noexcept;

  // Which of the loop's textures a call draws with. The renderer joins calls in a row that draw with one
  // texture, so one texture for each size would join calls that the game drew apart.
  enum class Textures {
    OfEachSize,       // The least that a loop drawing the frames must hold.
    OfEachOfTheGames  // One for each texture of the game's in the frames.
  };

  // Draws the frames once each, in order and as the game's device draws them, and gives the real seconds
  // until the last has been drawn.
  double Replay(const std::vector<DrawCalls>& frames, Textures kind = Textures::OfEachOfTheGames);

 private:
  void Draw(const DrawCalls& frame, Textures kind);

  struct Sdl;
  std::unique_ptr<Sdl> sdl;
};

}  // namespace morvane::playtest
