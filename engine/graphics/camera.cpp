/*
 * Keeps a roster of the enabled cameras, takes the current view from the last one, and converts
 * between world units and screen pixels around that view's centre.
 */
#include "engine/graphics/camera.h"

#include "engine/content/fields.h"
#include "engine/graphics/screen.h"
#include "engine/scene/roster.h"
#include "engine/scene/scene_object.h"

namespace morvane {

View View::Current() {
  const Ref<Camera> camera = Camera::Main();
  return camera ? camera->GetView() : View();
}

float View::PixelsPerUnit() const {
  // A screen 1080 pixels high with a half height of 5 units gives 1080 / 10 = 108 pixels to the
  // unit.
  return Screen::Size().y / (2 * orthographicSize);
}

Rect View::VisibleArea() const {
  return {ScreenToWorld({0, 0}), ScreenToWorld(Screen::Size())};
}

Vec2 View::ScreenToWorld(Vec2 pixel) const {
  return center + (pixel - Screen::Size() / 2.0f) / PixelsPerUnit();
}

Vec2 View::WorldToScreen(Vec2 point) const {
  return Screen::Size() / 2.0f + (point - center) * PixelsPerUnit();
}

Mat4 View::WorldToScreenMatrix() const {
  // The scalar fills the whole diagonal, so the last column must be set outright to bring w back
  // to 1.
  Mat4 matrix(PixelsPerUnit());
  matrix[3] = Vec4(WorldToScreen({0, 0}), 0, 1);
  return matrix;
}

Ref<Camera> Camera::Main() {
  const auto& cameras = Roster<Camera>::All();
  return cameras.empty() ? nullptr : cameras.back();
}

void Camera::Describe(Fields& fields) {
  fields.Optional("orthographicSize", orthographicSize);
  fields.Optional("background", background);
}

View Camera::GetView() const {
  return {Vec2(Self().Position()), orthographicSize, background};
}

void Camera::OnEnable() {
  Roster<Camera>::Join(*this);
}

void Camera::OnDisable() {
  Roster<Camera>::Leave(*this);
}

}  // namespace morvane
