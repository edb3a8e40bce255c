/*
 * Gives callers a handle to a shared picture, and turns world or screen sizes into the scale at
 * which that picture is requested. An empty handle yields an empty name, bounds and bitmap.
 * Preloading needs both a picture and an installed device, and otherwise does nothing.
 */
#include "engine/graphics/image.h"

#include "engine/content/content_library.h"
#include "engine/core/files.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/drawing.h"
#include "engine/graphics/picture.h"
#include "engine/graphics/picture_cache.h"
#include "engine/pixels/svg.h"

namespace morvane {
namespace {

void CheckDrawing(const Node& name) {
  const std::string file = PictureCache::FileOf(name.text);
  const std::optional<std::string> svg = ContentLibrary::Current().Read(file);
  if (!svg) name.Fail(fmt::format("there is no {}", file));
  if (const std::vector<SvgFault> faults = LintSvg(*svg); !faults.empty()) {
    name.Fail(fmt::format("{}:{}: {}", file, faults.front().line, faults.front().message));
  }
}

}  // namespace

Image Image::Load(std::string_view name) {
  return name.empty() ? Image() : Image(PictureCache::Current().Find(name));
}

Image Image::FromTexture(TexturePtr texture) {
  return texture ? Image(std::make_shared<Picture>(std::move(texture))) : Image();
}

std::string Image::Name() const {
  return picture ? picture->Name() : "";
}

Rect Image::Bounds() const {
  if (!picture) return {};
  return {picture->PixelBounds().min / kPixelsPerUnit, picture->PixelBounds().max / kPixelsPerUnit};
}

Vec2 Image::PixelSize() const {
  return picture ? picture->PixelBounds().Size() : Vec2(0);
}

Bitmap Image::Rasterise(glm::ivec2 size) const {
  return picture ? RasteriseSvg(ReadFile(picture->File()).value_or(""), size) : Bitmap();
}

void Image::Preload(float scale) const {
  // At 108 screen pixels to the unit and scale 1, each of the drawing's pixels covers 108 / 100 =
  // 1.08 on the screen, which is the scale requested.
  if (picture && Drawing::IsOn()) picture->Request(scale * View::Current().PixelsPerUnit() / kPixelsPerUnit);
}

void Image::PreloadShownAs(Vec2 shownSize) const {
  if (picture && Drawing::IsOn()) picture->Request(ScaleToShowAs(shownSize));
}

// Takes the larger ratio so that neither side gets too few pixels: 200 by 100 shown as 300 by 300
// gives 1.5 and 3, hence 3. Needs a picture, as the pixel size of an empty image is zero.
float Image::ScaleToShowAs(Vec2 shownSize) const {
  const Vec2 scales = glm::abs(shownSize) / PixelSize();
  return std::max(scales.x, scales.y);
}

void Codec<Image>::Read(const Node& node, Image& image, Reader& reader) {
  if (reader.Checking() && !node.Text().empty()) CheckDrawing(node);
  image = Image::Load(node.Text());
}

}  // namespace morvane
