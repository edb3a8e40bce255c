/*
 * Gives renderers their shared fields, sort key and picture scale, and preloads a whole subtree:
 * each renderer asks for its pictures first, and only then does the routine wait, frame by frame,
 * for the cache.
 */
#include "engine/graphics/renderer.h"

#include "engine/graphics/drawing.h"
#include "engine/graphics/picture_cache.h"
#include "engine/scene/scene_object.h"

namespace morvane {

void Renderer::Describe(Fields& fields) {
  fields.Optional("pass", pass);
  fields.Optional("order", order);
}

SortKey Renderer::Key() const {
  return {pass, order, Self().Position().z};
}

Mat4 Renderer::ToScreen(const DrawList& list) const {
  return list.WorldToScreen() * Self().LocalToWorld();
}

float Renderer::PictureScale() const {
  const Vec2 scales = ScaleOf(Self().LocalToWorld());
  // The larger axis decides: an object scaled 1 by 3 gets 3.
  const float scale = std::max(scales.x, scales.y);
  return scale > 0 ? scale : 1;
}

Routine PreloadPictures(Ref<SceneObject> root) {
  if (!Drawing::IsOn()) co_return;
  for (const Ref<Renderer>& renderer : root->GetAllInChildren<Renderer>(Search::All)) renderer->Preload();
  while (PictureCache::Current().IsBusy()) co_await NextFrame();
}

}  // namespace morvane
