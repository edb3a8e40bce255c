/*
 * Checks drawn pictures by reading back pixels, and checks which pictures a preload begins to
 * load. The pixel tests write small SVG files, show them on white and compare exact colours at
 * places worked out from the layout. The preload test draws nothing: it starts a device that only
 * counts frames and asks the picture cache what is busy.
 */
#include "engine/graphics/picture.h"

#include "engine/graphics/drawing.h"
#include "engine/graphics/picture_cache.h"
#include "engine/sdl/screenshot.h"
#include "engine/ui/scratch_card.h"
#include "engine/ui/ui_text.h"
#include "tests/engine/ui/ui_test.h"

namespace morvane {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kPaper{255, 255, 255, 255};

// Draws on white, with two pictures: "framed" is blue in a red frame 10 wide, and "half" is red on its left
// and clear on its right.
class PictureTest : public UiTest {
 protected:
  PictureTest() {
    WriteContent("art/framed.svg", R"(<svg width="40" height="40" viewBox="-20 -20 40 40">
      <rect x="-20" y="-20" width="40" height="40" fill="#FF0000"/>
      <rect x="-10" y="-10" width="20" height="20" fill="#0000FF"/></svg>)");
    WriteContent("art/half.svg", R"(<svg width="200" height="200" viewBox="-100 -100 200 200">
      <rect x="-100" y="-100" width="100" height="200" fill="#FF0000"/></svg>)");
    Spawn("Camera: {background: [1, 1, 1]}");
  }

  // Counted from the middle of the screen, with y up.
  static Pixel PixelAt(const Bitmap& shot, int x, int y) { return shot.At(250 + x, 500 - y); }

  // The smallest rectangle that holds every pixel of that colour.
  static Rect ExtentOf(const Bitmap& shot, Pixel color) {
    // Starts inside out, so the first match sets both corners, and stays so if no pixel matches.
    // Rows count downwards from the top. max is the last matching pixel itself, so a single pixel
    // has width 0, and blended edge pixels do not match.
    Rect extent{Vec2(shot.size), Vec2(0)};
    for (int row = 0; row < shot.size.y; ++row) {
      for (int x = 0; x < shot.size.x; ++x) {
        if (shot.At(x, row) != color) continue;
        extent = {glm::min(extent.min, Vec2(x, row)), glm::max(extent.max, Vec2(x, row))};
      }
    }
    return extent;
  }
};

TEST_F(PictureTest, AnImageIsSlicedFilledAndClipped) {
  Show(R"({Window: {Clipper: {}, RectTransform: {size: [400, 100]}, children: {Bar: {
            at: [0, 50], RectTransform: {size: [300, 160]}, UiImage: {image: framed, slice: 10, fillAmount: 0.75}}}}})");
  const Bitmap shot = CaptureScreen();
  // The bar spans x from -150 to 150, and three quarters of 300 ends the fill at 75, between the
  // samples at 70 and 80. Stretched whole, the frame would be 75 wide and -125 would be red. The
  // window clips at y 50, although the bar reaches up to 130.
  EXPECT_EQ(PixelAt(shot, -145, 0), kRed);
  EXPECT_EQ(PixelAt(shot, -125, 0), kBlue) << "the border does not stretch";
  EXPECT_EQ(PixelAt(shot, 70, 45), kBlue);
  EXPECT_EQ(PixelAt(shot, 80, 0), kPaper) << "beyond the fill";
  EXPECT_EQ(PixelAt(shot, 0, 55), kPaper) << "beyond the clip";
}

TEST_F(PictureTest, TextIsDrawnWhereItWasMeasuredWithAnEvenOutline) {
  const auto root = Show(R"({Words: {UiText: {text: HOH, size: 100, color: [1, 0, 0], outline: 8,
                                              outlineColor: [0, 0, 1]}}})");
  const Bitmap shot = CaptureScreen();
  const Rect letters = ExtentOf(shot, kRed);
  const Rect outline = ExtentOf(shot, kBlue);
  EXPECT_LT(glm::distance(letters.Center(), kMiddle), 4);
  // The measured extent also holds the blank space beside the letters, hence the wide tolerance.
  EXPECT_NEAR(letters.Width(), At<UiText>(root, "Words")->Layout().extent.x, 20);
  EXPECT_LE(glm::distance(letters.min - outline.min, Vec2(8)), 1.5);
  EXPECT_LE(glm::distance(outline.max - letters.max, Vec2(8)), 1.5);
}

TEST_F(PictureTest, AScratchCardCompletesOnceAfterTheStrokeThatPassesItsThreshold) {
  const auto card = At<ScratchCard>(Show("{Card: {ScratchCard: {image: half, brushRadius: 40}}}"), "Card");
  int completions = 0;
  card->SetErasing([&completions] { ++completions; }, 0.5f);
  // The finger crosses in a single move, so the card has to rub out the whole line between two
  // positions. The stroke runs 20 past the middle, which leaves its end on the clear half.
  const auto rubAcross = [&](float y) { Drag(kMiddle + Vec2(-99, y), kMiddle + Vec2(20, y), 1); };

  rubAcross(60);
  Do(FingerLifted{0});
  // The brush is 80 high and the picture 200, so one stroke clears 80 / 200 = 0.4 of the red.
  EXPECT_NEAR(card->ErasedShare(), 0.4, 0.01) << "the clear half does not count";
  const Bitmap shot = CaptureScreen();
  EXPECT_EQ(PixelAt(shot, -50, 60), kPaper);
  EXPECT_EQ(PixelAt(shot, -50, -60), kRed);

  rubAcross(-60);
  // Both strokes together clear 0.8, past the threshold of 0.5, but completion waits for the
  // finger to lift. The tap afterwards erases more and must not complete the card again.
  EXPECT_EQ(completions, 0);
  Do(FingerLifted{0});
  Tap(kMiddle - Vec2(50, 0));
  EXPECT_EQ(completions, 1);
}

using UiPreloadTest = UiTest;

// Counts the frames that it is shown, and keeps no pixels.
class CountingDevice final : public RenderDevice {
 public:
  std::unique_ptr<DeviceTexture> CreateTexture(glm::ivec2) override { return std::make_unique<NoPixels>(); }
  void Present(const RenderFrame&) override { ++frameCount; }
  Bitmap Capture(const RenderFrame&) override { return {}; }

  int frameCount = 0;

 private:
  struct NoPixels final : DeviceTexture {
    void Write(const Bitmap&) override {}
  };
};

// Of a canvas, the first frame's preload starts what the canvas shows, at the scale of each graphic in it.
TEST_F(UiPreloadTest, APreloadStartsWhatACanvasShowsAtTheScaleItShowsIt) {
  for (const char* name : {"tag", "sheet", "note", "board", "frame"}) {
    WriteContent(fmt::format("art/{}.svg", name), R"(<svg width="40" height="40" viewBox="-20 -20 40 40"/>)");
  }
  const auto device = std::make_shared<CountingDevice>();
  Drawing::Start(device);
  Show(R"({Big: {scale: 3, UiImage: {image: tag}}, Popup: {active: false, UiImage: {image: sheet}},
           Off: {UiImage: {image: note, enabled: false}},
           Sized: {RectTransform: {size: [400, 300]}, UiImage: {image: board}},
           Sliced: {RectTransform: {size: [400, 30]}, UiImage: {image: frame, slice: 16}}})");
  Drawing::PreloadShown();
  PictureCache& pictures = PictureCache::Current();
  // "sheet" is inactive and "note" disabled, so neither may start. The borders of "frame" need 16
  // + 16 = 32 in a height of 30, which makes its scale the hardest to foresee.
  for (const auto& [name, started] :
       {std::pair{"tag", true}, {"sheet", false}, {"note", false}, {"board", true}, {"frame", true}}) {
    EXPECT_EQ(pictures.Find(name)->IsBusy(), started) << name;
  }

  app.Step();
  EXPECT_EQ(device->frameCount, 1);
  // The preloaded pictures are done within this step, so a busy cache means that drawing wanted a
  // picture at a scale other than the preloaded one.
  EXPECT_FALSE(pictures.IsBusy()) << "The first frame asked for another scale";
}

}  // namespace
}  // namespace morvane
