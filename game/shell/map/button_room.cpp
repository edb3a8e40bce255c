/*
 * Sets the alpha of the map's level buttons each frame from how far they reach out of this
 * object's rectangle. The points are collected once, grouped by parent, on the first LateUpdate.
 * Comparisons are made in screen pixels, so the room, the stretches and the pictures are brought
 * there first. Distant stretches and points are skipped to save work, and those left go through
 * Fade and Alpha.
 */
#include "game/shell/map/button_room.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/shell/map/level_point.h"

namespace morvane::game {

void ButtonRoom::Describe(Fields& /*fields*/) {}

float ButtonRoom::Alpha(const Rect& button, const Rect& room, float longestFade) {
  // For a button 200 pixels high and a longest fade of 40, fade is min(60, 40) = 40: reaching out
  // by 10 gives an alpha of 0.75, by 40 or more gives 0.
  const float fade = std::min(kFadeShare * button.Height(), longestFade);
  if (fade <= 0) return 1;
  const float below = std::max(0.0f, room.min.y - button.min.y);
  const float above = std::max(0.0f, button.max.y - room.max.y);
  // The side that reaches out furthest decides; the sides do not add up.
  const float outside = std::max({below, above, room.min.x - button.min.x, button.max.x - room.max.x});
  return std::clamp(1 - outside / fade, 0.0f, 1.0f);
}

// A point's extent is that of its solid pictures: glows and shines let touches through, and may spill over.
void ButtonRoom::FindPoints() {
  found = true;
  for (const Ref<LevelPoint>& point : Scenes::FindAll<LevelPoint>(Search::All)) {
    Ref<CanvasGroup> group = point->Self().Get<CanvasGroup>();
    if (!group) continue;
    std::vector<Ref<UiImage>> pictures;
    for (const Ref<UiImage>& picture : point->Self().GetAllInChildren<UiImage>(Search::All)) {
      if (picture->blocksTouches) pictures.push_back(picture);
    }
    const Ref<SceneObject> stretch = point->Self().Parent();
    // A new stretch begins where the parent differs from that of the point before, so neighbours
    // in the search result share one.
    if (stretches.empty() || stretches.back().object != stretch) stretches.push_back({stretch, {}});
    stretches.back().points.push_back({std::move(group), std::move(pictures)});
  }
}

Rect ButtonRoom::RoomOnScreen() const {
  const Rect area = RectTransform::AreaOf(Self());
  const View view = View::Current();
  const Vec2 low = view.WorldToScreen(Vec2(Self().ToWorld(Vec3(area.min, 0))));
  const Vec2 high = view.WorldToScreen(Vec2(Self().ToWorld(Vec3(area.max, 0))));
  return {glm::min(low, high), glm::max(low, high)};
}

// Only the buttons near the room are looked at, a stretch at a time: one far off the screen is not seen,
// whatever its alpha, and is looked at again as it comes near.
void ButtonRoom::LateUpdate() {
  if (!found) FindPoints();
  const Rect room = RoomOnScreen();
  const float canvasHeight = RectTransform::AreaOf(Self()).Height();
  // Canvas units to pixels: a room 1800 pixels high over 900 units makes 30 units 60 pixels.
  const float longestFade = canvasHeight > 0 ? kLongestFade * room.Height() / canvasHeight : 0;
  const View view = View::Current();
  const auto isNear = [&room](float low, float high) {
    // One room height of margin on either side: for a room from 200 to 1000, whatever touches -600
    // to 1800 counts as near.
    return high >= room.min.y - room.Height() && low <= room.max.y + room.Height();
  };
  for (const Stretch& stretch : stretches) {
    if (stretch.object && stretch.object->Get<RectTransform>()) {
      const Rect area = RectTransform::AreaOf(*stretch.object);
      const float low = view.WorldToScreen(Vec2(stretch.object->ToWorld(Vec3(area.min, 0)))).y;
      const float high = view.WorldToScreen(Vec2(stretch.object->ToWorld(Vec3(area.max, 0)))).y;
      if (!isNear(std::min(low, high), std::max(low, high))) continue;
    }
    for (const Point& point : stretch.points) {
      if (!point.group || !point.group->Self().ActiveInHierarchy()) continue;
      const float height = view.WorldToScreen(Vec2(point.group->Self().Position())).y;
      if (isNear(height, height)) Fade(point, room, longestFade);
    }
  }
}

void ButtonRoom::Fade(const Point& point, const Rect& room, float longestFade) const {
  std::optional<Rect> extent;
  for (const Ref<UiImage>& picture : point.pictures) {
    if (!picture || !picture->Self().ActiveInHierarchy()) continue;
    const Rect area = picture->ScreenArea();
    extent = extent ? Rect{glm::min(extent->min, area.min), glm::max(extent->max, area.max)} : area;
  }
  // With no active picture there is nothing to measure, so the button is shown in full.
  const float alpha = extent ? Alpha(*extent, room, longestFade) : 1;
  Color color = point.group->GetColor();
  // An unchanged alpha leaves the group untouched, interactable included.
  if (color.a == alpha) return;
  color.a = alpha;
  point.group->SetColor(color);
  // At exactly half alpha the button already stops taking touches.
  point.group->interactable = alpha > 0.5f;
}

}  // namespace morvane::game
