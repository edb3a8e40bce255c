/*
 * Tests which slot of a skeleton ends up in front by drawing a rig of plain coloured squares and
 * reading back one pixel. The colour found there names the picture on top, so skins, slots, tints
 * and keys can be checked without comparing whole images. The fixture writes the art and rig,
 * launches, sets the screen size and adds a black camera, so black means that nothing was drawn.
 */
#include "engine/animation/skeleton/skeleton_graphic.h"
#include "engine/graphics/screen.h"
#include "engine/sdl/screenshot.h"
#include "tests/engine/animation/animation_test.h"

namespace morvane {
namespace {

constexpr Pixel kBlackPixel{0, 0, 0, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kWhitePixel{255, 255, 255, 255};

// The rig "card" is two unit squares on top of each other, two units above its root: red behind white.
class SkeletonDrawingTest : public AnimationTest {
 protected:
  SkeletonDrawingTest() {
    // The skin blue has a picture for the front alone. The back therefore still comes from card,
    // and with the front slot set to none the result is red.
    for (const auto& [name, fill] :
         {std::pair("card/back", "#FF0000"), std::pair("card/front", "#FFFFFF"),
          std::pair("card/spare", "#00FF00"), std::pair("blue/front", "#0000FF")}) {
      WriteContent(fmt::format("art/{}.svg", name),
                   fmt::format(R"(<svg width="100" height="100" viewBox="-50 -50 100 100">
        <rect x="-50" y="-50" width="100" height="100" fill="{}"/></svg>)",
                               fill));
    }
    WriteContent("skeletons/card.yaml", R"(
      art: card
      bones: {back: {at: [0, 2]}}
      slots: {back: {}, front: {bone: back}}
      skins: {blue: {art: blue}, also_blue: {extends: blue}})");
    app.Launch();
    Screen::Resize({100, 200});
    Spawn("Camera: {background: '#000000'}");
  }

  // The card is centred on (0, 2) and reaches half a unit each way, so (0.4, 2.4) lies just inside
  // its corner. A card drawn at less than 0.8 of its size would miss it.
  Pixel ShownOnTheCard() {
    app.Step();
    const Bitmap screen = CaptureScreen();
    const glm::ivec2 pixel = View::Current().WorldToScreen({0.4, 2.4});
    // Screen places count up from the bottom and bitmap rows down from the top: in a height of
    // 200, y 0 is row 199.
    return screen.At(pixel.x, screen.size.y - 1 - pixel.y);
  }
};

TEST_F(SkeletonDrawingTest, SkinsSlotsAndKeysDecideWhatIsInFront) {
  // A slot added without `behind` goes in front. A picture key takes effect at its own time: {5:
  // spare} is still white in the first frame, while {front.image: blue/front} shows at once. An
  // order of 1 lifts the back over the front.
  const std::pair<const char*, Pixel> cases[] = {
      {"", kWhitePixel},
      {"skin: also_blue", kBlue},
      {"skin: blue, slots: {front: none}", kRed},
      {"tint: {front: '#00FF00'}", kGreen},
      {"color: '#0000FF'", kBlue},
      {"visible: false", kBlackPixel},
      {"slots: {extra: {bone: back, image: spare}}", kGreen},
      {"slots: {extra: {bone: back, image: spare, behind: front}}", kWhitePixel},
      {"animations: {anim01_idle: {keys: {front.image: blue/front}}}", kBlue},
      {"animations: {anim01_idle: {keys: {front.image: {5: spare}}}}", kWhitePixel},
      {"animations: {anim01_idle: {keys: {front.alpha: 0}}}", kRed},
      {"animations: {anim01_idle: {keys: {back.order: 1}}}", kRed},
  };
  for (const auto& [fields, expected] : cases) {
    const Ref<SceneObject> card = Spawn(fmt::format("Skeleton: {{rig: card, {}}}", fields));
    EXPECT_EQ(ShownOnTheCard(), expected) << fields;
    // Otherwise this card would still be drawn during the next case.
    card->SetActive(false);
  }
}

TEST_F(SkeletonDrawingTest, InACanvasItIsAsLargeAsInTheWorld) {
  const Ref<SceneObject> screen =
      Spawn("{extends: ui/screen, children: {Card: {SkeletonGraphic: {rig: card}}}}");
  // The same point is read as in the world, so a card of another size on the canvas would fail
  // here.
  EXPECT_EQ(ShownOnTheCard(), kWhitePixel);
  screen->GetInChildren<SkeletonGraphic>()->SetSlotAlpha("front", 0);
  EXPECT_EQ(ShownOnTheCard(), kRed);
}

}  // namespace
}  // namespace morvane
