/*
 * Draws images as textured quads, and as masks. `Sprite::Draw` flips the matrix, skips what is
 * clear or off screen, fetches a texture for the size on screen, then adds the picture and its
 * overscan strips. `Bounds` applies the same flip, so the two agree on where the picture lies.
 */
#include "engine/graphics/sprite.h"

#include "engine/scene/scene_object.h"

namespace morvane {
namespace {

// Textures do not wrap, so a shifted picture is drawn as the up to four pieces into which its seams cut it.
void AddShifted(DrawList& list, const TexturePtr& texture, const Mat4& toScreen, Rect area, Color tint,
                Vec2 offset) {
  // Brings negative offsets into range too: -0.25 becomes 0.75.
  const Vec2 shift = glm::fract(offset);
  for (const Vec2 tile : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    // With a shift of (0.25, 0), tile (0, 0) fills x from 0 to 0.75 and reads u from 0.25 to 1;
    // tile (1, 0) fills the rest from u 0 to 0.25. The other two have no height and are skipped.
    const Vec2 low = glm::max(tile - shift, 0.0f);
    const Vec2 high = glm::min(tile - shift + 1.0f, 1.0f);
    if (low.x >= high.x || low.y >= high.y) continue;
    const Rect piece{glm::mix(area.min, area.max, low), glm::mix(area.min, area.max, high)};
    list.AddQuad(texture, toScreen, piece, tint, {low + shift - tile, high + shift - tile});
  }
}

}  // namespace

void Sprite::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Optional("image", image);
  fields.Optional("color", color);
  fields.Optional("dye", dye);
  fields.Optional("flipX", flipX);
  fields.Optional("flipY", flipY);
  fields.Optional("maskInteraction", maskInteraction);
  fields.Optional("textureOffset", textureOffset);
  fields.Optional("overscan", overscan);
}

void Sprite::Draw(DrawList& list) {
  const Mat4 toScreen = Flipped(ToScreen(list));
  const Rect area = image.Bounds();
  const Rect outer{area.min - Vec2(0, overscan), area.max + Vec2(0, overscan)};
  if (color.a <= 0 || !list.IsVisible(toScreen, outer)) return;

  const TexturePtr texture = list.TextureFor(image, ScaleOf(toScreen) * area.Size());
  list.SetMaskInteraction(maskInteraction);
  const Color tint = color * dye;
  AddShifted(list, texture, toScreen, area, tint, textureOffset);
  if (overscan <= 0) return;
  // Both corners have v 0, which stretches the edge row over the strip.
  list.AddQuad(texture, toScreen, {outer.min, {area.max.x, area.min.y}}, tint, {{0, 0}, {1, 0}});
  list.AddQuad(texture, toScreen, {{area.min.x, area.max.y}, outer.max}, tint, {{0, 1}, {1, 1}});
}

void Sprite::Preload() const {
  image.Preload(PictureScale());
}

Rect Sprite::Bounds() const {
  const Mat4 toWorld = Flipped(Self().LocalToWorld());
  const Rect area = image.Bounds();
  // Adds up what each turned axis spans: a 2 by 1 image after a quarter turn gives 1 by 2.
  const Vec2 size = glm::abs(Vec2(toWorld[0])) * area.Size().x + glm::abs(Vec2(toWorld[1])) * area.Size().y;
  return Rect::Around(Project(toWorld, area.Center()), size);
}

Mat4 Sprite::Flipped(Mat4 matrix) const {
  // The translation column stays, so the image mirrors about its pivot, not its centre.
  if (flipX) matrix[0] = -matrix[0];
  if (flipY) matrix[1] = -matrix[1];
  return matrix;
}

void SpriteMask::Describe(Fields& fields) {
  fields.Required("image", image);
}

void SpriteMask::Draw(DrawList& list) {
  list.BeginMask();
  list.AddImage(image, ToScreen(list), kWhite);
}

void SpriteMask::Preload() const {
  image.Preload(PictureScale());
}

}  // namespace morvane
