/*
 * Compares single pixels of captured screens with colours that can be worked out from the scene. A
 * test shows one object at a time, captures the screen and reads points given in world units. The
 * later tests add renderers to the camera object to check clipping and repainted textures. The
 * last one also starts real drawing, so frames are presented between captures.
 */
#include "engine/sdl/screenshot.h"

#include "engine/graphics/renderer.h"
#include "engine/graphics/screen.h"
#include "engine/sdl/sdl_device.h"
#include "tests/engine/graphics/graphics_test.h"

namespace morvane {
namespace {

constexpr Pixel kBlackPixel{0, 0, 0, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

// Draws with the real device, against black. "tile" is two units square: red, green above blue.
class ScreenshotTest : public GraphicsTest {
 protected:
  ScreenshotTest() {
    WriteArt("tile", {200, 200}, R"(<rect x="-100" y="-100" width="100" height="100" fill="#FF0000"/>
                                    <rect x="0" y="-100" width="100" height="100" fill="#00FF00"/>
                                    <rect x="-100" y="0" width="200" height="100" fill="#0000FF"/>)");
    Screen::Resize({200, 300});
  }

  void Show(std::string_view yaml) {
    // Set on every call, so a test can change the background before showing something.
    camera->Get<Camera>()->background = background;
    const Ref<SceneObject> shown = Spawn(yaml);
    screen = CaptureScreen();
    // Switched off after the capture, so that it is not in the next picture.
    shown->SetActive(false);
  }

  Pixel At(float x, float y) const {
    const glm::ivec2 pixel = View::Current().WorldToScreen({x, y});
    // Screen positions count up from the bottom and bitmap rows down from the top. With 300 rows,
    // y = 0 is row 299.
    return screen.At(pixel.x, screen.size.y - 1 - pixel.y);
  }

  // Initialised before the constructor's body runs but after the base class is ready.
  Ref<SceneObject> camera = Spawn("Camera: {}");
  Color background = kBlack;
  Bitmap screen;
};

TEST_F(ScreenshotTest, SpritesAreFlippedTintedShiftedAndContinued) {
  Show("Sprite: {image: tile}");
  EXPECT_EQ(At(-0.5, 0.5), kRed);
  EXPECT_EQ(At(0.5, -0.5), kBlue);
  EXPECT_EQ(At(0.5, 1.5), kBlackPixel);
  // Capturing works without drawing being on and must not leave it on.
  EXPECT_FALSE(Drawing::IsOn());

  Show("Sprite: {image: tile, flipX: true, color: [1, 1, 1, 0.5]}");
  // The flip brings green to the left, and half opacity over black gives about 128.
  EXPECT_NEAR(At(-0.5, 0.5).g, 128, 1);

  // Offsets are in whole widths and heights of the image, and wrap around. At x = -0.75 the image
  // is read at 0.125 - 1.75 = -1.625, which wraps to 0.375, the red half. At x = 0 it is -1.25,
  // hence 0.75, which is green. The 0.5 upwards brings the top row to y = -0.5.
  Show("Sprite: {image: tile, textureOffset: [-1.75, 0.5]}");
  EXPECT_EQ(At(-0.75, -0.5), kRed);
  EXPECT_EQ(At(0, -0.5), kGreen);
  EXPECT_EQ(At(0.75, -0.5), kRed);

  // The tile ends at y = 1, so two more units reach to 3: 2.9 is covered and 3.1 is not.
  Show("Sprite: {image: tile, overscan: 2}");
  EXPECT_EQ(At(0.5, 2.9), kGreen);
  EXPECT_EQ(At(0.5, -2.9), kBlue);
  EXPECT_EQ(At(0.5, 3.1), kBlackPixel);
}

TEST_F(ScreenshotTest, TurnedEdgesHaveNoDarkFringe) {
  WriteArt("disc", {100, 100}, R"(<circle r="40" fill="#FFFFFF"/>)");
  // White on white, so any pixel below 254 can only come from dark colour mixed in at the disc's
  // edge.
  background = kWhite;
  Show("{rotation: 33, scale: [3.3, 1.7], Sprite: {image: disc}}");
  EXPECT_GE(std::ranges::min(screen.pixels, {}, &Pixel::r).r, 254);
}

TEST_F(ScreenshotTest, MasksHideWhatIsInsideOrOutsideThem) {
  // Braces are doubled because the text goes through fmt::format, which fills the two single
  // pairs.
  constexpr std::string_view kScene = R"(children:
    Tile: {{Sprite: {{image: tile, maskInteraction: {}}}}}
    Mask: {{at: [-0.5, 0.5], active: {}, SpriteMask: {{image: box}}}})";
  const std::tuple<const char*, bool, Pixel, Pixel> cases[] = {
      {"VisibleInsideMask", true, kRed, kBlackPixel},
      {"VisibleOutsideMask", true, kBlackPixel, kBlue},
      {"VisibleInsideMask", false, kBlackPixel, kBlackPixel},
      {"None", true, kRed, kBlue},
  };
  for (const auto& [interaction, hasMask, inside, outside] : cases) {
    Show(fmt::format(kScene, interaction, hasMask));
    EXPECT_EQ(At(-0.5, 0.5), inside) << interaction;
    EXPECT_EQ(At(-0.5, -0.5), outside) << interaction;
  }
}

TEST_F(ScreenshotTest, ALineHasRoundEndsAndCorners) {
  // The repeated point makes a piece of no length, which must not spoil the corner.
  Show("LineRenderer: {points: [[-2, 0], [1, 0], [1, 0], [1, 3]], width: 1, color: '#FF0000'}");
  EXPECT_EQ(At(-2.4, 0), kRed);
  // With width 1 the end is a half circle of radius 0.5 around (-2, 0). This point is about 0.64
  // away, so a square end would cover it but a round one does not.
  EXPECT_EQ(At(-2.45, 0.45), kBlackPixel);
  EXPECT_EQ(At(1.3, -0.3), kRed);
  // Also about 0.64 from the corner at (1, 0), where a pointed corner would be red.
  EXPECT_EQ(At(1.45, -0.45), kBlackPixel);
}

// Fills the screen, but for a clip.
class ClippedFill final : public Renderer {
  void Draw(DrawList& list) override {
    // Starts at the middle of the 200 by 300 screen and reaches past its edges, leaving the upper
    // right quarter.
    list.SetClip(Rect{{100, 150}, {900, 900}});
    list.AddQuad(list.White(), Mat4(1), Screen::Bounds(), Color::Hex(0x00FF00));
  }
};

TEST_F(ScreenshotTest, AClipHoldsForItsOwnGroupOnly) {
  camera->Add<ClippedFill>();
  Show("{at: [-2, -2], Sprite: {image: tile}}");
  EXPECT_EQ(At(1, 1), kGreen);
  EXPECT_EQ(At(1, -1), kBlackPixel);
  // Lies outside the clip, so the tile would be missing here if the clip carried over to what
  // other renderers draw.
  EXPECT_EQ(At(-2, -2.5), kBlue);
}

// Fills the screen with a texture that the test paints anew.
class RepaintedFill final : public Renderer {
 public:
  void Draw(DrawList& list) override { list.AddQuad(texture, Mat4(1), Screen::Bounds(), kWhite); }

  TexturePtr texture = MakeTexture(Bitmap({4, 4}, kRed));
};

TEST_F(ScreenshotTest, ATexturePaintedAgainShowsOnlyItsNewPixels) {
  const Ref<RepaintedFill> fill = camera->Add<RepaintedFill>();
  for (const Pixel colour : {kRed, kGreen, kBlue, kRed}) {
    fill->texture->SetPixels(Bitmap({4, 4}, colour));
    Show("{}");
    EXPECT_EQ(At(0, 0), colour);
    // A second point near a corner catches a texture that was replaced only in part.
    EXPECT_EQ(At(-0.9, 1.4), colour);
  }
}

// As a video or a scratch card paints it: each frame is shown while the one before may still be drawing.
TEST_F(ScreenshotTest, ATexturePaintedForEveryShownFrameShowsItsNewPixels) {
  // Starts drawing with a real device, so app.Step() presents a frame before each capture.
  Drawing::Start(std::make_shared<SdlDevice>(
      std::make_shared<SdlContext>(SdlContext::Display::None, "", Screen::Size())));
  const Ref<RepaintedFill> fill = camera->Add<RepaintedFill>();
  // Green comes twice in a row, so painting the same colour again is covered as well.
  for (const Pixel colour : {kRed, kGreen, kBlue, kRed, kGreen, kGreen, kBlue}) {
    fill->texture->SetPixels(Bitmap({4, 4}, colour));
    app.Step();
    screen = CaptureScreen();
    EXPECT_EQ(At(0, 0), colour);
  }
}

}  // namespace
}  // namespace morvane
