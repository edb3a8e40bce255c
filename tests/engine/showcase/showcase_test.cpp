/*
 * Runs animation, graphics, physics, input and UI together in one scene, on two screen shapes.
 * Input is posted as finger events in screen pixels and takes effect as the app steps. The size of
 * a drawn part is measured by capturing the screen with and without it, and is given in world
 * units so that the same numbers hold for both screens.
 */
#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/skeleton/skeleton_graphic.h"
#include "engine/animation/types.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/graphics/types.h"
#include "engine/input/input.h"
#include "engine/input/touch.h"
#include "engine/physics/listeners.h"
#include "engine/physics/types.h"
#include "engine/scene/scenes.h"
#include "engine/sdl/screenshot.h"
#include "engine/ui/types.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_probe.h"
#include "tests/support/app_test.h"

namespace morvane {
namespace {

// Follows the finger that pressed it.
class Draggable final : public Component, public IPointerListener {
  void OnPointerDown() override { held = true; }
  void OnPointerUp() override { held = false; }
  void Update() override {
    // The count is checked first because front() needs a finger in the list. The first finger is
    // taken, whichever one pressed the object.
    if (held && Touch::FingerCount() > 0) Self().SetPosition({Touch::Fingers().front().WorldPosition(), 0});
  }

  bool held = false;
};

// The engine's parts together, in one scene on a screen of the given size.
class ShowcaseTest : public AppTest, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  ShowcaseTest() {
    // The types must be registered before the launch, which loads a scene that uses them.
    for (const auto add :
         {RegisterAnimationTypes, RegisterGraphicsTypes, RegisterPhysicsTypes, RegisterUiTypes}) {
      add(app.setup.types);
    }
    app.setup.types.Add<Draggable>();
    app.setup.contentFolders.push_back(TestDataFolder() / "showcase");
    app.setup.scenes = {"Kitchen"};
    app.Launch();
    Screen::Resize({GetParam().first, GetParam().second});
    app.RunFor(0.5);
  }

  // Leaves the finger down.
  void Drag(Vec2 from, Vec2 to) {
    constexpr int kFrames = 12;
    // The press is posted before the first step, so the object under the starting point is held
    // before the finger moves.
    Input::Post(FingerPressed{0, View::Current().WorldToScreen(from)});
    for (int frame = 1; frame <= kFrames; ++frame) {
      app.Step();
      // The cast matters: 1 / 12 in whole numbers would be 0 and the finger would stay put until
      // the last frame. At frame 12 the fraction is exactly 1, so the drag ends on the target.
      Input::Post(
          FingerMoved{0, View::Current().WorldToScreen(Lerp(from, to, static_cast<float>(frame) / kFrames))});
    }
    // Lets the last move take effect.
    app.Step();
  }

  // How many square world units of the screen change when something is taken away.
  static float AreaShownBy(Component& component) {
    const Bitmap whole = CaptureScreen();
    // No step lies between the two captures, so nothing but this component differs. It stays
    // disabled afterwards, so the parts measured later are seen without it.
    component.SetEnabled(false);
    const Bitmap without = CaptureScreen();
    float changed = 0;
    for (size_t index = 0; index < whole.pixels.size(); ++index) {
      if (whole.pixels[index] != without.pixels[index]) ++changed;
    }
    // The view is 10 units high. On the 540 by 960 screen that makes 96 pixels to a unit, so 9216
    // changed pixels count as an area of 1.
    const float pixelsPerUnit = static_cast<float>(whole.size.y) / 10;
    return changed / (pixelsPerUnit * pixelsPerUnit);
  }
};

TEST_P(ShowcaseTest, EveryPartIsDrawnAtItsSize) {
  // Moves the prop first and leaves the finger on it while the parts are measured.
  Drag({1.45, -2.5}, {0.4, -4.2});
  const struct {
    const char* what;
    Ref<Component> component;
    float area;
  } parts[] = {
      {"title", Scenes::FindObject("Hud/Safe/Title")->Get<UiText>(), 0.47},
      {"button", Scenes::FindObject("Hud/Safe/Hint")->Get<UiImage>(), 0.47},
      {"ghost", Scenes::Find<SkeletonGraphic>(), 1.5},
      {"trail", Scenes::Find<TrailRenderer>(), 0.44},
      {"steam", Scenes::Find<ParticleSystem>(), 0.08},
      {"cook", Scenes::Find<Skeleton>(), 6.2},
      {"backdrop", Scenes::FindObject("Backdrop")->Get<Sprite>(), 48},
  };
  // The margin leaves room for touching up the art, but not for a wrong scale.
  for (const auto& [what, component, area] : parts) {
    EXPECT_NEAR(AreaShownBy(*component), area, area / 2) << what;
  }
}

TEST_P(ShowcaseTest, APropFollowsADragAndAButtonTripsTheCook) {
  Drag({1.45, -2.5}, {0, -4});
  // Lifting the first finger releases the prop, so the second finger's press must not pull it
  // away.
  Input::Post(FingerLifted{0});
  // Asks the UI where the button can be pressed, which differs with the screen's shape. value()
  // throws if there is no such point.
  Input::Post(FingerPressed{1, FindPressable("Hint")->PressPoint().value()});
  Input::Post(FingerLifted{1});
  app.Step(4);
  EXPECT_LT(glm::distance(Vec2(Scenes::FindObject("Banana")->Position()), Vec2(0, -4)), 0.01);
  EXPECT_EQ(Scenes::Find<Skeleton>()->State().ToString(), "slip");
}

// The shapes are 9:16 and 6:13, so the second is clearly narrower and has more pixels.
INSTANTIATE_TEST_SUITE_P(Screens, ShowcaseTest, testing::Values(std::pair(540, 960), std::pair(1080, 2340)));

}  // namespace
}  // namespace morvane
