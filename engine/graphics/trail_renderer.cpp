/*
 * Keeps a short history of where the object was and draws it as a ribbon. LateUpdate records and
 * expires the marks; Draw turns those left into points whose width and colour follow their age.
 */
#include "engine/graphics/trail_renderer.h"

#include "engine/core/time.h"
#include "engine/graphics/ribbon.h"
#include "engine/scene/scene_object.h"

namespace morvane {

void TrailRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Optional("time", time);
  fields.Optional("startWidth", startWidth);
  fields.Optional("endWidth", endWidth);
  fields.Optional("startColor", startColor);
  fields.Optional("endColor", endColor);
}

void TrailRenderer::Draw(DrawList& list) {
  // An object at rest leaves no trail, not even a dot.
  if (std::ranges::all_of(marks, [&](const Mark& mark) { return mark.position == marks.front().position; }))
    return;

  const float pixelsPerUnit = ScaleOf(list.WorldToScreen()).x;
  std::vector<RibbonPoint> ribbon;
  for (const Mark& mark : marks) {
    // At age 0.1 with a `time` of 0.4 the share is 0.25, so widths from 0.2 to 0 give 0.15 units.
    const float share = mark.age / time;
    ribbon.push_back({Project(list.WorldToScreen(), mark.position),
                      glm::mix(startWidth, endWidth, share) * pixelsPerUnit,
                      Lerp(startColor, endColor, share)});
  }
  AddRibbon(list, ribbon);
}

void TrailRenderer::LateUpdate() {
  if (Time::Delta() <= 0) return;
  // Ageing comes before the push, so that the newest mark starts at age 0.
  for (Mark& mark : marks) mark.age += Time::Delta();
  marks.push_front({Vec2(Self().Position())});
  while (!marks.empty() && marks.back().age >= time) marks.pop_back();
}

}  // namespace morvane
