#pragma once

#include "engine/graphics/screen.h"
#include "engine/graphics/types.h"
#include "engine/input/input.h"
#include "engine/ui/types.h"
#include "tests/support/app_test.h"

namespace morvane {

// A launched application whose screen has one pixel to the canvas unit, and a finger to touch it with.
class UiTest : public AppTest {
 protected:
  static constexpr Vec2 kMiddle{250, 500};

  UiTest() {
    RegisterGraphicsTypes(app.setup.types);
    RegisterUiTypes(app.setup.types);
    app.Launch();
    Screen::Resize({500, 1000});
  }

  // A canvas over the screen. `children` is a YAML map.
  Ref<SceneObject> Show(std::string_view children, int order = 0) {
    return Spawn(fmt::format("{{Canvas: {{order: {}}}, children: {}}}", order, children));
  }

  template <class T>
  static Ref<T> At(const Ref<SceneObject>& root, std::string_view path) {
    return root->FindChild(path)->Get<T>();
  }

  void Do(InputEvent event) {
    Input::Post(std::move(event));
    app.Step();
  }

  void Tap(Vec2 position) {
    Do(FingerPressed{0, position});
    Do(FingerLifted{0});
  }

  // Leaves the finger down.
  void Drag(Vec2 from, Vec2 to, int frames = 10) {
    Do(FingerPressed{0, from});
    for (int frame = 1; frame <= frames; ++frame) {
      Do(FingerMoved{0, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames))});
    }
  }
};

MATCHER_P2(IsAbout, x, y, "") {
  *result_listener << fmt::format("which is ({}, {})", arg.x, arg.y);
  return glm::distance(Vec2(arg), Vec2(x, y)) < 0.05f;
}

}  // namespace morvane
