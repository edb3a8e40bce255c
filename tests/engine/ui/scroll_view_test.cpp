#include "engine/ui/scroll_view.h"

#include "engine/ui/button.h"
#include "tests/engine/ui/ui_test.h"

namespace morvane {
namespace {

// A view 400 high on content 4400 high, all of which is one button.
class ScrollViewTest : public UiTest {
 protected:
  ScrollViewTest() {
    At<Button>(root, "View/Content/Row")->onClick.Add([count = &clicks] { ++*count; });
  }

  float Scrolled() const { return view->Content()->AnchoredPosition().y; }

  Ref<SceneObject> root = Show(R"({View: {extends: ui/scroll_view, children: {Content: {children:
                                    {Row: {RectTransform: {size: [300, 4400]}, Button: {}}}}}}})");
  Ref<ScrollView> view = At<ScrollView>(root, "View");
  int clicks = 0;
};

TEST_F(ScrollViewTest, ADragScrollsInsteadOfClickingAndAWobbleStillClicks) {
  Drag(kMiddle, kMiddle + Vec2(3, 5));
  Do(FingerLifted{0});
  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(Scrolled(), 0, 0.1);

  Drag(kMiddle, kMiddle + Vec2(40, 100));
  app.RunFor(0.5);
  Do(FingerLifted{0});
  app.RunFor(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_THAT(view->Content()->AnchoredPosition(), IsAbout(0, 100)) << "a finger that rested does not fling";
}

TEST_F(ScrollViewTest, AFlingGlidesUntilATouchStopsItWithoutClicking) {
  Drag(kMiddle, kMiddle + Vec2(0, 150), 5);
  Do(FingerLifted{0});
  app.RunFor(0.3);
  EXPECT_GT(Scrolled(), 300);

  Tap(kMiddle);
  const float stoppedAt = Scrolled();
  app.RunFor(1);
  EXPECT_EQ(Scrolled(), stoppedAt);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollViewTest, TheWheelTurnsOnlyAViewThatTheMouseCanReach) {
  Do(FingerMoved{kMouseFinger, kMiddle});
  Do(WheelTurned{{0, -2}});
  app.RunFor(1);
  EXPECT_NEAR(Scrolled(), 220, 1);

  Spawn("extends: ui/popup");
  Do(WheelTurned{{0, -2}});
  app.RunFor(1);
  EXPECT_NEAR(Scrolled(), 220, 1);
}

TEST_F(ScrollViewTest, ReportsMovesOnceAndKeepsTheContentInBounds) {
  app.Step();
  std::vector<float> reported;
  view->onValueChanged.Add([&reported](Vec2 position) { reported.push_back(position.y); });
  for (const float y : {1000.0f, 9000.0f, -50.0f}) {
    view->Content()->SetAnchoredPosition({0, y});
    app.Step(5);
  }
  EXPECT_THAT(reported, testing::ElementsAre(0.75f, 0, 1));
}

}  // namespace
}  // namespace morvane
