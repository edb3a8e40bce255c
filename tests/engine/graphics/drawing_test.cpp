#include "engine/graphics/camera.h"
#include "engine/graphics/picture.h"
#include "engine/graphics/picture_cache.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/trail_renderer.h"
#include "tests/engine/graphics/graphics_test.h"

namespace morvane {
namespace {

using testing::ElementsAre;

using DrawingTest = GraphicsTest;

TEST_F(DrawingTest, SortsByPassOrderDepthAndHierarchyAndBatchesWhatIsOnScreen) {
  const RecordingDevice& device = StartDrawing();
  const Ref<SceneObject> root = Spawn(R"(children:
    A: {Sprite: {image: box, color: "#050000", pass: Overlay, order: -9}}
    B: {Sprite: {image: box, color: "#040000", order: 1}, at: [0, 0, 9]}
    C: {Sprite: {image: box, color: "#020000"}, active: false}
    D: {Sprite: {image: box, color: "#030000"}}
    E: {Sprite: {image: box, color: "#010000"}, at: [0, 0, 1]}
    OffScreen: {Sprite: {image: room}, at: [7, 0]}
    Clear: {Sprite: {image: room, color: "#FFFFFF00"}}
    Disabled: {Sprite: {image: room, enabled: false}})");
  root->FindChild("C")->SetActive(true);
  app.Step();

  std::vector<int> reds;
  for (size_t i = 0; i < device.frame.vertices.size(); i += 6)
    reds.push_back(device.frame.vertices[i].color.r);
  EXPECT_THAT(reds, ElementsAre(1, 2, 3, 4, 5));
  EXPECT_EQ(device.frame.batches.size(), 1u);
}

// What is drawn is found once and kept while the scenes stay as they were; every change to them shows in the
// next frame, in the order of the hierarchy.
TEST_F(DrawingTest, EachFrameDrawsWhatTheScenesHoldThen) {
  const RecordingDevice& device = StartDrawing();
  const Ref<SceneObject> root = Spawn(R"(children:
    P: {Sprite: {image: box, color: "#010000"}}
    Q: {Sprite: {image: box, color: "#020000"}}
    R: {Sprite: {image: box, color: "#030000"}})");
  const auto reds = [&] {
    app.Step();
    std::vector<int> found;
    for (size_t i = 0; i < device.frame.vertices.size(); i += 6)
      found.push_back(device.frame.vertices[i].color.r);
    return found;
  };
  EXPECT_THAT(reds(), ElementsAre(1, 2, 3));
  EXPECT_THAT(reds(), ElementsAre(1, 2, 3));
  root->FindChild("R")->SetSiblingIndex(0);
  EXPECT_THAT(reds(), ElementsAre(3, 1, 2));
  root->FindChild("Q")->SetActive(false);
  EXPECT_THAT(reds(), ElementsAre(3, 1));
  Spawn(R"({Sprite: {image: box, color: "#040000"}})", root);
  root->FindChild("P")->Destroy();
  EXPECT_THAT(reds(), ElementsAre(3, 4));
  root->FindChild("Q")->SetActive(true);
  EXPECT_THAT(reds(), ElementsAre(3, 2, 4));
  root->FindChild("Q")->SetParent(nullptr);
  Spawn(R"({Sprite: {image: box, color: "#050000"}})", root->FindChild("R"));
  EXPECT_THAT(reds(), ElementsAre(3, 5, 4, 2));
}

// The frame before may still be drawing from a texture when new pixels come: they go into a second copy,
// which is let go once the pixels have stayed for a few frames.
TEST_F(DrawingTest, NewPixelsGoIntoTheCopyThatTheFrameBeforeDoesNotRead) {
  RecordingDevice& device = StartDrawing();
  const TexturePtr texture = MakeTexture(Bitmap({2, 2}, {1, 0, 0, 255}));
  const DeviceTexture* first = texture->Upload(device);
  texture->SetPixels(Bitmap({2, 2}, {2, 0, 0, 255}));
  const DeviceTexture* second = texture->Upload(device);
  texture->SetPixels(Bitmap({2, 2}, {3, 0, 0, 255}));
  EXPECT_EQ(texture->Upload(device), first);
  EXPECT_NE(second, first);
  EXPECT_EQ(device.PixelsOf(*texture).At(0, 0).r, 3);
  EXPECT_EQ(device.texturesMade, 2);

  app.Step(5);
  EXPECT_EQ(texture->Upload(device), first);  // Drawn with the same pixels: the second copy goes.
  texture->SetPixels(Bitmap({2, 2}, {4, 0, 0, 255}));
  EXPECT_EQ(device.PixelsOf(*texture).At(0, 0).r, 4);
  EXPECT_EQ(device.texturesMade, 3);

  texture->SetPixels(Bitmap({3, 3}, {5, 0, 0, 255}));  // Another size needs new copies.
  EXPECT_EQ(device.PixelsOf(*texture).size, glm::ivec2(3, 3));
  EXPECT_EQ(device.texturesMade, 4);
}

// A texture that gets new pixels and is then no longer drawn, as a cached one, still lets go of its second
// copy once the frames that may read the first are done; until then both count.
TEST_F(DrawingTest, TheSecondCopyGoesAFewFramesAfterTheLastNewPixelsAndCountsUntilThen) {
  RecordingDevice& device = StartDrawing();
  constexpr std::int64_t kCopy = std::int64_t{2} * 2 * sizeof(Pixel);
  const std::int64_t others = Texture::MemoryInUse();
  {
    const TexturePtr texture = MakeTexture(Bitmap({2, 2}, {1, 0, 0, 255}));
    texture->Upload(device);
    texture->SetPixels(Bitmap({2, 2}, {2, 0, 0, 255}));
    texture->Upload(device);
    EXPECT_EQ(*device.texturesLive, 2);
    EXPECT_EQ(Texture::MemoryInUse(), others + 2 * kCopy);

    app.Step(3);
    EXPECT_EQ(*device.texturesLive, 2) << "The frames still queued may read the first copy";
    app.Step(2);
    EXPECT_EQ(*device.texturesLive, 1);
    EXPECT_EQ(Texture::MemoryInUse(), others + kCopy);
    EXPECT_EQ(device.PixelsOf(*texture).At(0, 0).r, 2);

    texture->SetPixels(Bitmap({2, 2}, {3, 0, 0, 255}));
    texture->Upload(device);
    EXPECT_EQ(Texture::MemoryInUse(), others + 2 * kCopy);
    texture->SetPixels(Bitmap({1, 1}, {4, 0, 0, 255}));  // Another size lets both copies go.
    EXPECT_EQ(*device.texturesLive, 0);
    EXPECT_EQ(Texture::MemoryInUse(), others + sizeof(Pixel));
    texture->Upload(device);
    texture->SetPixels(Bitmap({1, 1}, {5, 0, 0, 255}));
    texture->Upload(device);
  }
  EXPECT_EQ(*device.texturesLive, 0);
  EXPECT_EQ(Texture::MemoryInUse(), others);
  app.Step(5);  // No frame reaches for the texture that is gone.
}

// As the first scene comes in, the pictures of its first frame start: only those on show, at the scales at
// which that frame shows them, so that it has them all and needs no others.
TEST_F(DrawingTest, APreloadStartsWhatTheNextFrameShowsAndNothingHidden) {
  for (const char* name : {"badge", "tag"}) WriteArt(name, {100, 100}, "");
  RecordingDevice& device = StartDrawing();
  Spawn(R"(children:
    Shown: {Sprite: {image: box}}
    Big: {scale: 3, Sprite: {image: tag}}
    Hidden: {Sprite: {image: room}, active: false}
    Off: {Sprite: {image: badge, enabled: false}})");
  Drawing::PreloadShown();
  PictureCache& pictures = PictureCache::Current();
  for (const auto& [name, started] :
       {std::pair{"box", true}, {"tag", true}, {"room", false}, {"badge", false}}) {
    EXPECT_EQ(pictures.Find(name)->IsBusy(), started) << name;
  }

  app.Step();
  EXPECT_EQ(device.frameCount, 1);
  EXPECT_FALSE(pictures.IsBusy()) << "The first frame asked for other scales";
}

TEST_F(DrawingTest, TheViewFollowsTheCameraAndTheScreen) {
  EXPECT_EQ(View::Current().WorldToScreen({0, 5}), Vec2(270, 960));

  Screen::Resize({600, 800});
  const Ref<SceneObject> camera = Spawn("{at: [1, 2], Camera: {orthographicSize: 4}}");
  EXPECT_EQ(View::Current().VisibleArea(), (Rect{{-2, -2}, {4, 6}}));
  camera->SetActive(false);
  EXPECT_EQ(View::Current().ScreenToWorld({300, 0}), Vec2(0, -5));
}

TEST_F(DrawingTest, ATrailShowsOnlyTheRecentWay) {
  const RecordingDevice& device = StartDrawing();
  const Ref<SceneObject> comet = Spawn("TrailRenderer: {time: 0.5}");
  const auto fly = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      comet->SetPosition(comet->Position() + Vec3(0, 0.05f, 0));
      app.Step();
    }
  };
  fly(60);
  const auto [top, bottom] = std::ranges::minmax(
      device.frame.vertices, {}, [](const DeviceVertex& vertex) { return vertex.position.y; });
  EXPECT_NEAR(bottom.position.y - top.position.y, 1.6 * 96, 8);

  app.RunFor(0.6);
  EXPECT_TRUE(device.frame.batches.empty());

  fly(10);
  comet->Get<TrailRenderer>()->Clear();
  fly(1);
  EXPECT_TRUE(device.frame.batches.empty());
}

}  // namespace
}  // namespace morvane
