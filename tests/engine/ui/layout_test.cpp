/*
 * Checks where rectangles end up, by comparing positions on the screen and in the world with
 * values worked out by hand. On the 500 by 1000 test screen a canvas unit is one pixel, and 100 of
 * them make one world unit around the middle. Sizes and positions are mostly read straight after a
 * change, with no frame run between.
 */
#include "engine/graphics/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "tests/engine/ui/ui_test.h"

namespace morvane {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, AnchorsPlaceRectanglesOnTheScreen) {
  // Screen rectangles with y up, all moved by (10, -20). The first is centred on (260, 480), so
  // 100 by 40 gives (210, 460) to (310, 500). TopEdge spans the width less 100 and hangs from its
  // top side. Margins run left, top, right, bottom: 500 - 3 + 10 = 507 on the right.
  const std::pair<const char*, Rect> cases[] = {
      {"{size: [100, 40]}", {{210, 460}, {310, 500}}},
      {"{anchor: TopLeft, size: [100, 40], pivot: [0, 1]}", {{10, 940}, {110, 980}}},
      {"{anchor: TopEdge, size: [-100, 40]}", {{60, 940}, {460, 980}}},
      {"{anchor: Fill, margin: [1, 2, 3, 4]}", {{11, -16}, {507, 978}}},
      {"{anchor: [0, 0, 0.5, 0.25]}", {{10, -20}, {260, 230}}},
  };
  for (const auto& [fields, expected] : cases) {
    SCOPED_TRACE(fields);
    const auto root = Show(fmt::format("{{A: {{at: [10, -20], UiImage: {{}}, RectTransform: {}}}}}", fields));
    const Rect area = At<UiImage>(root, "A")->ScreenArea();
    EXPECT_THAT(area.min, IsAbout(expected.min.x, expected.min.y));
    EXPECT_THAT(area.max, IsAbout(expected.max.x, expected.max.y));
  }
}

TEST_F(LayoutTest, FollowsTheScreenTheSafeAreaAndTheCameraEvenWhenHiddenOrMoved) {
  const auto root = Spawn(R"(
extends: ui/screen
children:
  Safe: {children: {A: {active: false, at: [-50, -50], RectTransform: {anchor: TopRight}}}})");
  const auto rect = At<RectTransform>(root, "Safe/A");
  EXPECT_THAT(rect->Self().Position(), IsAbout(2, 4.5));

  rect->Self().SetPosition({1, 4.5f, 0});
  EXPECT_THAT(rect->AnchoredPosition(), IsAbout(-150, -50));

  Screen::Resize({1500, 2000});
  Screen::SetSafeArea({{0, 0}, {1500, 1800}});
  // The height doubled, so a canvas unit is now 2 pixels and a world unit 200. From the safe
  // corner (1500, 1800), (-150, -50) leads to pixel (1200, 1700), which is (450, 700) from the
  // middle, or (2.25, 3.5).
  EXPECT_THAT(rect->Self().Position(), IsAbout(2.25, 3.5));

  Spawn("{at: [7, 0], Camera: {orthographicSize: 10}}");
  app.Step();
  EXPECT_THAT(View::Current().WorldToScreen(Vec2(rect->Self().Position())), IsAbout(1200, 1700));
}

TEST_F(LayoutTest, ARectangleGivenANewParentStaysPutAndThenCountsFromThere) {
  const auto root = Show(R"({Tile: {at: [100, 100], RectTransform: {size: [80, 80]}},
                             Mark: {RectTransform: {anchor: Top}}})");
  const auto mark = At<RectTransform>(root, "Mark");
  mark->Self().SetParent(root->FindChild("Tile"));
  // The mark stays 500 above the middle, while the top of the tile is at (100, 140), hence (-100,
  // 360).
  EXPECT_THAT(mark->AnchoredPosition(), IsAbout(-100, 360));
  mark->SetAnchoredPosition({0, 0});
  EXPECT_THAT(mark->Self().Position(), IsAbout(1, 1.4));
}

TEST_F(LayoutTest, APopupGrowsAndShrinksWithItsRows) {
  const auto root = Spawn(R"(
extends: ui/popup
children:
  Panel:
    children:
      Body:
        children:
          Words: {extends: ui/paragraph, UiText: {text: Short}}
          Ok: {extends: ui/button})");
  const auto panel = At<RectTransform>(root, "Panel");
  const auto words = At<UiText>(root, "Panel/Body/Words");
  const auto button = At<UiImage>(root, "Panel/Body/Ok");
  const float oneLine = words->Area().Height();
  const float shortHeight = panel->Size().y;

  words->SetText("A sentence that is far too long to stay on a single line of this panel");
  ASSERT_EQ(words->Layout().lineCount, 3);
  EXPECT_NEAR(panel->Size().y, shortHeight + 2 * oneLine, 0.01);
  const float spacing = words->ScreenArea().min.y - button->ScreenArea().max.y;
  EXPECT_NEAR(spacing, 14, 0.01);

  const float tallHeight = panel->Size().y;
  button->Self().SetActive(false);
  // A hidden row takes its spacing with it as well as its height.
  EXPECT_NEAR(panel->Size().y, tallHeight - spacing - button->Area().Height(), 0.01);
}

}  // namespace
}  // namespace morvane
