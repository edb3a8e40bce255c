/*
 * Draws a picture or a plain colour over a rectangle, in up to nine quads. `Paint` cuts the
 * rectangle and the texture into matching grids, and crops each cell to the part that `FilledPart`
 * leaves. `Area` also serves touches and preloading, so all three work with the same rectangle.
 */
#include "engine/ui/ui_image.h"

#include <array>

#include "engine/content/fields.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace morvane {
namespace {

// The edges of the three columns and the three rows into which borders cut a rectangle.
using Grid = std::array<Vec2, 4>;

// Without borders the outer columns and rows are empty, and `AddCropped` leaves them out.
Grid Cut(Rect whole, Vec2 bottomLeft, Vec2 topRight) {
  return {whole.min, whole.min + bottomLeft, whole.max - topRight, whole.max};
}

Rect Cell(const Grid& grid, int column, int row) {
  return {{grid[column].x, grid[row].y}, {grid[column + 1].x, grid[row + 1].y}};
}

// The epsilon avoids a division by zero: a side that needs nothing gets a huge ratio and so does
// not limit the result.
float SmallestRatio(Vec2 room, Vec2 needed) {
  const Vec2 ratios = room / glm::max(needed, Vec2(std::numeric_limits<float>::epsilon()));
  return std::min(ratios.x, ratios.y);
}

// Adds the part of a quad that lies in `shown`.
void AddCropped(DrawList& list, const TexturePtr& texture, const Mat4& toScreen, Rect area, Rect uv,
                Rect shown, Color color) {
  const Rect part{glm::max(area.min, shown.min), glm::min(area.max, shown.max)};
  // This also keeps `uvAt` from dividing by an empty area. If the left quarter of a quad is shown,
  // its texture is cut at a quarter as well.
  if (part.Width() <= 0 || part.Height() <= 0) return;
  const auto uvAt = [&](Vec2 point) { return uv.min + uv.Size() * (point - area.min) / area.Size(); };
  list.AddQuad(texture, toScreen, part, color, {uvAt(part.min), uvAt(part.max)});
}

}  // namespace

Rect PictureArea(const SceneObject& object, const Image& image) {
  const Rect area = RectTransform::AreaOf(object);
  if (!image || area.Size() != Vec2(0)) return area;
  return {image.Bounds().min * Image::kPixelsPerUnit, image.Bounds().max * Image::kPixelsPerUnit};
}

void UiImage::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Optional("image", image);
  fields.Optional("slice", slice);
  fields.Optional("keepAspect", keepAspect);
  fields.Optional("fillAmount", fillAmount);
  fields.Optional("fillFrom", fillFrom);
  fields.Optional("blocksTouches", blocksTouches);
}

Rect UiImage::Area() const {
  const Rect area = PictureArea(Self(), image);
  if (!keepAspect || !image) return area;
  // In a room of 200 by 100, a picture of 50 by 50 has ratios 4 and 2. The smaller makes it 100 by
  // 100, centred.
  return Rect::Around(area.Center(), image.PixelSize() * SmallestRatio(area.Size(), image.PixelSize()));
}

// Goes by the whole area, so the part that `fillAmount` hides still catches touches. Only the
// image's own alpha counts, not a tint from above.
bool UiImage::Catches(Vec2 point) const {
  return blocksTouches && GetColor().a > 0 && Area().Contains(point);
}

// At the size that the next frame will ask for.
void UiImage::Preload() const {
  const Mat4 toScreen = View::Current().WorldToScreenMatrix() * Self().LocalToWorld();
  // Has to work out the same size as `Paint` does, or another size would be preloaded than the one
  // drawn.
  if (image) image.PreloadShownAs(WholeSize(Area()) * ScaleOf(toScreen));
}

float UiImage::BorderScale(const Rect& area) const {
  // Borders of 60 in all, in a room 40 wide, shrink to two thirds; borders that fit are never
  // enlarged.
  return std::min(1.0f, SmallestRatio(area.Size(), slice.Total()));
}

// With borders the picture's size goes by their scale rather than by the area, as the stretched
// middle says nothing about how sharp the corners must be. A picture is needed then.
Vec2 UiImage::WholeSize(const Rect& area) const {
  return slice.Total() == Vec2(0) ? area.Size() : image.PixelSize() * BorderScale(area);
}

void UiImage::Paint(DrawList& list, const Mat4& toScreen, Color tint) {
  const Rect area = Area();
  if (!list.IsVisible(toScreen, area)) return;
  const Color color = GetColor() * tint;
  const Rect shown = FilledPart(area);
  if (!image) return AddCropped(list, list.White(), toScreen, area, DrawList::kWholeTexture, shown, color);

  const Vec2 picture = image.PixelSize();
  const float borderScale = BorderScale(area);
  const TexturePtr texture = list.TextureFor(image, WholeSize(area) * ScaleOf(toScreen));

  const Grid places = Cut(area, slice.bottomLeft * borderScale, slice.topRight * borderScale);
  // Takes the borders unscaled, as shares of the picture: 16 pixels of 64 are 0.25, however small
  // they are drawn.
  const Grid uvs = Cut(DrawList::kWholeTexture, slice.bottomLeft / picture, slice.topRight / picture);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      AddCropped(list, texture, toScreen, Cell(places, column, row), Cell(uvs, column, row), shown, color);
    }
  }
}

Rect UiImage::FilledPart(Rect area) const {
  // What is hidden goes off the side opposite to `fillFrom`. At 0.3 of a width of 200 from the
  // left, the right edge moves in by 140 and 60 remain.
  const Vec2 empty = area.Size() * (1 - std::clamp(fillAmount, 0.0f, 1.0f));
  switch (fillFrom) {
    case FillFrom::Left: area.max.x -= empty.x; break;
    case FillFrom::Right: area.min.x += empty.x; break;
    case FillFrom::Bottom: area.max.y -= empty.y; break;
    case FillFrom::Top: area.min.y += empty.y; break;
  }
  return area;
}

}  // namespace morvane
