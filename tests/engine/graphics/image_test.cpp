/*
 * Tests how art files become pictures on screen: their size and pivot, the texture sharpness
 * chosen for them, and when that texture memory is freed. Tests write or name art, spawn a scene
 * object with a sprite, advance the app and then read bounds, log counts or the batches of a
 * recording device. StartDrawing supplies that device, and the first test does without it to show
 * that geometry needs no textures.
 */
#include "engine/graphics/image.h"

#include "engine/content/fields.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "tests/engine/graphics/graphics_test.h"

namespace morvane {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using ImageTest = GraphicsTest;

TEST_F(ImageTest, AHeadlessRunKnowsSizesAndPivotsButMakesNoTextures) {
  WriteContent("art/flag.svg", R"(<svg width="200" height="100" viewBox="0 -100 200 100"/>)");
  // At 100 pixels a unit the flag spans 0..2 by 0..1. Flipping gives x -2..0, scale 2 gives -4..0
  // by 0..2, the quarter turn gives -2..0 by -4..0, and the move to (1, 1) ends at (-1, -3)..(1,
  // 1).
  const Ref<SceneObject> flag =
      Spawn("{at: [1, 1], rotation: 90, scale: 2, Sprite: {image: flag, flipX: true}}");
  EXPECT_FALSE(Routines::Start(PreloadPictures(flag)).Running());
  app.Step(3);

  EXPECT_EQ(Image::Load("flag").Bounds(), (Rect{{0, 0}, {2, 1}}));
  const Rect bounds = flag->Get<Sprite>()->Bounds();
  EXPECT_LT(glm::distance(bounds.min, Vec2(-1, -3)) + glm::distance(bounds.max, Vec2(1, 1)), 1e-4);
  EXPECT_EQ(Texture::MemoryInUse(), 0);
}

TEST_F(ImageTest, AMissingOrDamagedImageIsLoggedOnceAndTheRestIsDrawn) {
  WriteContent("art/junk.svg", "junk");
  WriteContent("art/cut.svg", R"(<svg width="9" height="9" viewBox="0 0 9 9"><rect wid)");
  const RecordingDevice& device = StartDrawing();
  for (const char* name : {"gone", "gone", "junk", "cut", "box"})
    Spawn(fmt::format("Sprite: {{image: {}}}", name));
  app.Step(2);
  Screen::Resize({1080, 1920});
  app.Step(2);

  // Four steps, four frames: images that fail to load do not hold a frame back.
  EXPECT_EQ(device.frameCount, 4);
  EXPECT_EQ(app.Logged().Take("\"gone\" is missing"), 1);
  EXPECT_EQ(app.Logged().Take("\"junk\" is damaged"), 1);
  EXPECT_EQ(app.Logged().Take("\"cut\" is damaged"), 1);
}

TEST_F(ImageTest, TheContentCheckNamesMissingAndMisdrawnFiles) {
  // The line break puts the text element on the second line of the file, which is the line number
  // the error must give.
  WriteArt("sign", {10, 10}, "\n<text/>");
  const auto check = [](const char* name) {
    Image image;
    Reader(Reader::Mode::Check).Read(Node{Node::Kind::Plain, name}, image);
  };
  EXPECT_NO_THROW(check("box"));
  EXPECT_THAT([&] { check("gone"); }, ThrowsMessage<ContentError>(HasSubstr("no art/gone.svg")));
  EXPECT_THAT([&] { check("sign"); }, ThrowsMessage<ContentError>(HasSubstr("art/sign.svg:2: <text>")));
}

TEST_F(ImageTest, ABackdropHoldsTheFrameBackAndThenFollowsTheScreensSize) {
  const RecordingDevice& device = StartDrawing();
  const auto textureSize = [&] { return device.frame.batches.at(0).state.texture->Size(); };
  const Ref<SceneObject> room = Spawn("Sprite: {image: room}");
  app.Step();
  EXPECT_EQ(device.frameCount, 0);
  app.Step();
  // Both sizes keep the ratio 0.8 and match the height of the screen: 768 by 960 at first, 1872 by
  // 2340 after the resize.
  EXPECT_EQ(textureSize(), glm::ivec2(768, 960));

  Screen::Resize({1080, 2340});
  app.Step();
  EXPECT_EQ(device.frameCount, 2) << "The coarse texture serves until the sharp one is there";
  app.RunFor(3);
  EXPECT_EQ(textureSize(), glm::ivec2(1872, 2340));
  // Four bytes a texel for the sharp texture alone, so the coarse one must be gone by now.
  EXPECT_EQ(Texture::MemoryInUse(), 1872 * 2340 * 4);

  room->Destroy();
  app.RunFor(3);
  EXPECT_EQ(Texture::MemoryInUse(), 0);
}

TEST_F(ImageTest, SmallArtHasTexelsToSpareUnlessItIsStretchedOverTheScreen) {
  const RecordingDevice& device = StartDrawing();
  struct Case {
    float scale;
    int side;  // Of the texture. The box is 100 pixels of its own, 96 of the screen's at scale 1.
  };
  // The texture has 1.5 texels per screen pixel: 96 pixels need 144, 192 need 288. At scale 10 the
  // box covers 960 pixels and gets exactly 960, with nothing to spare.
  for (const Case& shown : {Case{1, 144}, Case{2, 288}, Case{10, 960}}) {
    const Ref<SceneObject> box = Spawn(fmt::format("{{scale: {}, Sprite: {{image: box}}}}", shown.scale));
    app.RunFor(2);
    EXPECT_EQ(device.frame.batches.at(0).state.texture->Size(), glm::ivec2(shown.side)) << shown.scale;
    box->Destroy();
    app.RunFor(3);
  }
}

using ImageThreadsTest = GraphicsTest;

TEST_F(ImageThreadsTest, PreloadingReadiesWhatIsStillHidden) {
  app.setup.realThreads = true;
  app.Launch();
  const RecordingDevice& device = StartDrawing();
  const Ref<SceneObject> level =
      Spawn("children: {Box: {Sprite: {image: box}}, Room: {active: false, Sprite: {image: room}}}");
  const RoutineHandle preloading = Routines::Start(PreloadPictures(level));
  ASSERT_TRUE(app.WaitFor([&] { return !preloading.Running(); }));

  level->FindChild("Room")->SetActive(true);
  app.Step();
  // Both pictures are drawn in the very next frame, so showing the room did not have to wait for
  // its texture.
  EXPECT_EQ(device.frame.batches.size(), 2u);
}

}  // namespace
}  // namespace morvane
