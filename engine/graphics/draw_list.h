#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/image.h"
#include "engine/graphics/render_device.h"

namespace morvane {

// Everything in a later pass covers everything in an earlier one.
enum class DrawPass { World, Overlay, Debug };

// Within a pass a higher order is in front, then a lower z, then what was added later.
struct SortKey {
  DrawPass pass = DrawPass::World;
  int order = 0;
  float z = 0;
};

// Texture coordinates run from (0, 0) at the bottom left of the picture to (1, 1) at its top right.
struct Vertex {
  Vec2 position;
  Vec2 uv;
  Color color;
};

// One frame's triangles. Each call takes a matrix from its own coordinates to screen pixels; for a thing in
// the world that is `list.WorldToScreen() * object.LocalToWorld()`. What is off the screen, clipped away,
// fully transparent or without a texture is dropped.
class DrawList {
 public:
  static constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

  // Whether a picture that has no sharp texture yet is waited for, or left to a later frame.
  enum class Patience { KeepPace, WaitForPictures };

  // Empties the list for a frame of the screen's present size.
  void Reset(const View& view, Patience patience);

  const Mat4& WorldToScreen() const { return worldToScreen; }

  // Starts a group, without clip or mask. A group is sorted as one and drawn in the order it was added in.
  void Begin(SortKey key);

  // Starts a group that is not seen. Its opaque parts join the frame's mask.
  void BeginMask();

  // These hold for what is added next, until the group ends. The clip is in screen pixels.
  void SetClip(std::optional<Rect> clip);
  void SetMaskInteraction(MaskInteraction interaction);

  // The image at its own size in world units, with its pivot at the origin.
  void AddImage(const Image& image, const Mat4& toScreen, Color tint);

  // The image stretched over `area`.
  void AddImage(const Image& image, const Mat4& toScreen, Rect area, Color tint);

  // The texture for showing the whole image `shownSize` screen pixels large, for drawing parts of it. Null
  // until it has been rasterised.
  TexturePtr TextureFor(const Image& image, Vec2 shownSize);

  // A texture for plain colours.
  const TexturePtr& White();

  void AddQuad(const TexturePtr& texture, const Mat4& toScreen, Rect area, Color tint,
               Rect uv = kWholeTexture);
  void AddTriangles(const TexturePtr& texture, const Mat4& toScreen, std::span<const Vertex> vertices,
                    std::span<const int> indices);

  // Whether any of `area` is on the screen and inside the clip.
  bool IsVisible(const Mat4& toScreen, Rect area) const;

  // Whether something on the screen had no texture at all.
  bool MissesPictures() const { return missesPictures; }

  // Sorts the groups, and joins neighbours that can be drawn together. Valid until the next Reset.
  const RenderFrame& Finish();

 private:
  // Triangles of one group that share their state.
  struct Piece {
    SortKey key;
    bool isMask = false;
    Batch batch;
  };

  bool IsVisible(std::span<const Vec2> points) const;
  void AddVertex(Vec2 pixel, Vec2 uv, Pixel color);
  void AddPiece(const TexturePtr& texture, int vertexCount);

  Mat4 worldToScreen{1};
  Patience patience = Patience::KeepPace;
  int pixelsToRasteriseHere = 0;
  bool missesPictures = false;
  TexturePtr white;
  Piece current;
  std::vector<Piece> pieces;
  std::vector<DeviceVertex> vertices;
  std::vector<Vec2> transformed;
  RenderFrame frame;
};

// Where `toScreen` takes a point of the plane z = 0.
inline Vec2 Project(const Mat4& toScreen, Vec2 point) {
  return Vec2(toScreen[0]) * point.x + Vec2(toScreen[1]) * point.y + Vec2(toScreen[3]);
}

// How many screen pixels one unit along x and along y comes to.
Vec2 ScaleOf(const Mat4& toScreen);

}  // namespace morvane
