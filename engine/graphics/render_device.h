#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/graphics/texture.h"

namespace morvane {

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// A vertex as a device takes it: in screen pixels and texture coordinates from the top left, y down.
struct DeviceVertex {
  Vec2 position;
  Vec2 uv;
  Pixel color;
};

// Triangles that one call draws: a run of the frame's vertices, three to a triangle.
struct Batch {
  // What triangles must have in common to be drawn together.
  struct State {
    TexturePtr texture;
    std::optional<Rect> clip;
    MaskInteraction maskInteraction = MaskInteraction::None;

    bool operator==(const State&) const = default;
  };

  State state;
  int first = 0;
  int count = 0;
};

// All that a device needs to draw one frame, back to front.
struct RenderFrame {
  glm::ivec2 size{0, 0};
  Pixel background;
  std::vector<DeviceVertex> vertices;
  std::vector<Batch> batches;
  std::vector<Batch> masks;
};

// A device's copy of a texture.
class DeviceTexture {
 public:
  virtual ~DeviceTexture() = default;

  // `pixels` has the size that the texture was created with.
  virtual void Write(const Bitmap& pixels) = 0;
};

// What turns frames into pictures.
class RenderDevice {
 public:
  virtual ~RenderDevice() = default;

  // Null if that fails. The texture may outlive the device.
  virtual std::unique_ptr<DeviceTexture> CreateTexture(glm::ivec2 size) = 0;

  virtual void Present(const RenderFrame& frame) = 0;

  // Draws the frame without showing it.
  virtual Bitmap Capture(const RenderFrame& frame) = 0;
};

}  // namespace morvane
