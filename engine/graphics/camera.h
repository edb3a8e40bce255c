#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace morvane {

// What of the world is on the screen: an orthographic view along +z, so a greater z is further away.
struct View {
  Vec2 center{0, 0};
  float orthographicSize = 5;  // Half the visible height, in world units.
  Color background = Color::Hex(0x3B1F3F);

  // The main camera's view, or the default one while there is no camera.
  static View Current();

  float PixelsPerUnit() const;
  Rect VisibleArea() const;
  Vec2 ScreenToWorld(Vec2 pixel) const;
  Vec2 WorldToScreen(Vec2 point) const;
  Mat4 WorldToScreenMatrix() const;
};

// Centres the view on its object.
class Camera final : public Component {
 public:
  // The camera enabled last, or none.
  static Ref<Camera> Main();

  void Describe(Fields& fields) override;
  View GetView() const;

  float orthographicSize = View().orthographicSize;
  Color background = View().background;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace morvane
