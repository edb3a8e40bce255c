/*
 * Projects the line's points to screen pixels and hands them to AddRibbon as one stroke.
 */
#include "engine/graphics/line_renderer.h"

#include "engine/graphics/ribbon.h"

namespace morvane {

void LineRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Optional("points", points);
  fields.Optional("worldSpace", worldSpace);
  fields.Optional("width", width);
  fields.Optional("color", color);
}

void LineRenderer::Draw(DrawList& list) {
  const Mat4 toScreen = worldSpace ? list.WorldToScreen() : ToScreen(list);
  // The width is scaled by the view alone, so scaling the object can move its points apart but
  // does not thicken the line.
  const float pixelWidth = width * ScaleOf(list.WorldToScreen()).x;
  std::vector<RibbonPoint> ribbon;
  for (const Vec2 point : points) ribbon.push_back({Project(toScreen, point), pixelWidth, color});
  AddRibbon(list, ribbon);
}

}  // namespace morvane
