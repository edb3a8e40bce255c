/*
 * Scrolls a view by finger, wheel and code, and checks how far the content moved, what was clicked
 * and what was reported. The content is covered with buttons, so a gesture can count as a scroll
 * or as a click, and many tests check both. The last test compares the rows that the canvas visits
 * with those that overlap the view.
 */
#include "engine/ui/scroll_view.h"

#include <set>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_probe.h"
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

  // view is found through root, so root has to be declared first. The constructor's body runs
  // after both are set.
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
  // The content follows the finger for the full 100, with nothing lost to telling a drag from a
  // wobble, and ignores the 40 sideways.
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
  // The move without a press tells the view where the mouse is, since a wheel event carries no
  // position.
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
  // Lets the view settle before the handler listens, so that the list holds only the moves made
  // below.
  app.Step();
  std::vector<float> reported;
  view->onValueChanged.Add([&reported](Vec2 position) { reported.push_back(position.y); });
  for (const float y : {1000.0f, 9000.0f, -50.0f}) {
    view->Content()->SetAnchoredPosition({0, y});
    app.Step(5);
  }
  // 1 is the top and 0 the bottom of the 4000 that can be scrolled: 1000 gives 1 - 1000 / 4000 =
  // 0.75, and 9000 and -50 are held at the ends. Five frames pass after each move, yet it is
  // reported once.
  EXPECT_THAT(reported, testing::ElementsAre(0.75f, 0, 1));
}

// Forty rows that each say where they lie. A frame looks at those that the view shows and at no others;
// scrolled to, a row is drawn and touched as before.
TEST_F(UiTest, AFrameLooksOnlyAtTheRowsInView) {
  std::string rows;
  for (int row = 0; row < 40; ++row) {
    rows += fmt::format(
        "Row{}: {{RectTransform: {{size: [300, 100]}}, Culling: {{margin: 5}}, Button: {{}},"
        " children: {{Label: {{UiText: {{text: '{}'}}}}}}}}, ",
        row, row);
  }
  const auto root = Show(fmt::format(
      "{{View: {{extends: ui/scroll_view, children: {{Content: {{children: {{{}}}}}}}}}}}", rows));
  const auto view = At<ScrollView>(root, "View");
  const auto lookedAt = [&root] {
    std::set<std::string> rows;
    root->Get<Canvas>()->Visit([&rows](UiElement& element, const UiState&) {
      if (element.Self().Name().starts_with("Row")) rows.insert(element.Self().Name());
    });
    return rows;
  };
  // Works out the answer from the rows' own screen areas, without asking the canvas.
  const auto inView = [&view] {
    std::set<std::string> rows;
    for (const Ref<Button>& row : view->Content()->Self().GetAllInChildren<Button>()) {
      if (row->ScreenArea().Overlaps(view->ScreenArea())) rows.insert(row->Self().Name());
    }
    return rows;
  };
  app.Step();
  EXPECT_EQ(lookedAt(), inView());
  EXPECT_EQ(lookedAt().size(), 5);

  int clicks = 0;
  At<Button>(root, "View/Content/Row30")->onClick.Add([&clicks] { ++clicks; });
  view->CenterOn(*root->FindChild("View/Content/Row30"));
  app.Step();
  EXPECT_EQ(lookedAt(), inView());
  EXPECT_TRUE(lookedAt().contains("Row30"));
  EXPECT_FALSE(lookedAt().contains("Row0"));
  const auto row = FindPressable("Row30");
  ASSERT_TRUE(row);
  Tap(*row->PressPoint());
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace morvane
