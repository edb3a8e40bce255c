#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/content/reader.h"
#include "engine/graphics/texture.h"

namespace morvane {

class Picture;

// A cheap handle to a picture: a drawing under `content/art`, or pixels that came from elsewhere. A drawing's
// size is known at once. It is rasterised only when something draws it, at the scale at which it is shown.
class Image {
 public:
  // A drawing has this many of its own pixels to the world unit.
  static constexpr float kPixelsPerUnit = 100;

  Image() = default;

  // `name` is like "props/hammer". A missing or damaged file is logged once and gives an empty image.
  static Image Load(std::string_view name);

  // An image of `texture`, one pixel to the texel, with its pivot in the middle.
  static Image FromTexture(TexturePtr texture);

  explicit operator bool() const { return picture != nullptr; }
  bool operator==(const Image&) const = default;

  // Empty unless this is a drawing.
  std::string Name() const;

  // In world units around the pivot, y up.
  Rect Bounds() const;

  // In the drawing's own pixels.
  Vec2 PixelSize() const;

  // Rasterises here and now, for those that need the pixels themselves.
  Bitmap Rasterise(glm::ivec2 size) const;

  // Starts rasterising for showing at `scale` times its size in the world. Does nothing in a run that does
  // not draw.
  void Preload(float scale = 1) const;
  // The same, for showing it `shownSize` screen pixels large.
  void PreloadShownAs(Vec2 shownSize) const;
  // The scale of its pixels that shows it that large.
  float ScaleToShowAs(Vec2 shownSize) const;

 private:
  friend class DrawList;

  explicit Image(std::shared_ptr<Picture> picture) : picture(std::move(picture)) {}

  std::shared_ptr<Picture> picture;
};

// An image where something shows it.
struct PlacedImage {
  Image image;
  Mat4 toWorld;  // From the image's own coordinates.
};

// In content an image is its name. Checking content reports a file that is missing or would be misdrawn.
template <>
struct Codec<Image> {
  static void Read(const Node& node, Image& image, Reader& reader);
};

}  // namespace morvane
