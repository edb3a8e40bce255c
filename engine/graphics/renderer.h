#pragma once

#include "engine/content/fields.h"
#include "engine/core/routine.h"
#include "engine/graphics/draw_list.h"
#include "engine/scene/component.h"

namespace morvane {

// A component that draws while it is live. One that has fields of its own also calls this `Describe`.
class Renderer : public Component {
 public:
  void Describe(Fields& fields) override;

  // Called in a group of its own, and only when a frame is really drawn: it must not affect the game.
  virtual void Draw(DrawList& list) = 0;

  // Where that group goes. Renderers with equal keys are drawn in the order of the hierarchy.
  virtual SortKey Key() const;

  // Calls Image::Preload for what it shows or may soon show.
  virtual void Preload() const {}
  // The same for what it shows now. The next frame needs no more.
  virtual void PreloadShown() const { Preload(); }

  DrawPass pass = DrawPass::World;
  int order = 0;

 protected:
  // From this object's coordinates to screen pixels.
  Mat4 ToScreen(const DrawList& list) const;

  // The scale to rasterise this object's images for. One that is scaled to nothing is about to grow.
  float PictureScale() const;
};

// Rasterises the pictures of everything under `root`, active or not, and ends when they are ready. In a run
// that does not draw it ends at once.
Routine PreloadPictures(Ref<SceneObject> root);

}  // namespace morvane
