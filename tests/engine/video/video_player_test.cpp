/*
 * Plays a one-second clip, red and then blue, and checks it by the pixels of its target texture,
 * or by its state alone when nothing is drawn.
 */
#include "engine/video/video_player.h"

#include "tests/engine/graphics/graphics_test.h"

namespace morvane {
namespace {

class VideoPlayerTest : public GraphicsTest {
 protected:
  VideoPlayerTest() { player->SetUrl(TestDataFolder() / "red_then_blue.mp4"); }

  Ref<VideoPlayer> player = SceneObject::Create("Video")->Add<VideoPlayer>();
};

TEST_F(VideoPlayerTest, PreparesThenPlaysInTimeAndLoops) {
  RecordingDevice& device = StartDrawing();
  // Lossy video does not keep pure red, so a threshold stands in for equality.
  const auto showsRed = [&] { return device.PixelsOf(*player->TargetTexture()).At(8, 8).r > 200; };
  int prepared = 0;
  player->PrepareCompleted.Add([&] { ++prepared; });
  player->isLooping = true;
  player->Prepare();
  player->Prepare();
  app.RunFor(0.7);
  EXPECT_EQ(prepared, 1);
  EXPECT_EQ(player->Size(), glm::ivec2(32, 16));
  EXPECT_TRUE(showsRed());

  player->Play();
  // Samples at 0.25, 0.75, 1.25 and 1.75 s, in the middle of each half second, so a slightly late
  // frame does no harm. The last two need the loop.
  for (const bool red : {true, false, true, false}) {
    app.RunFor(0.25);
    EXPECT_EQ(showsRed(), red);
    app.RunFor(0.25);
  }
  player->Stop();
  app.RunFor(0.5);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_FALSE(showsRed());
}

TEST_F(VideoPlayerTest, KeepsTimeInARunThatDoesNotDraw) {
  player->Play();
  app.RunFor(0.9);
  EXPECT_TRUE(player->IsPlaying());
  app.RunFor(0.3);
  EXPECT_FALSE(player->IsPlaying());
}

TEST_F(VideoPlayerTest, ReportsWhatIsNoVideoAndFollowsNoPlaylist) {
  std::filesystem::copy(player->Url(), data.Path() / "private.mp4");
  // The playlist names a video that would play, so following it would show as a prepared player.
  data.Write("playlist.mp4", "ffconcat version 1.0\nfile private.mp4\n");
  data.Write("junk.mp4", "junk");
  for (const char* name : {"gone.mp4", "junk.mp4", "playlist.mp4"}) {
    player->SetUrl(data.Path() / name);
    player->Play();
    app.Step(3);
    EXPECT_FALSE(player->IsPrepared());
    EXPECT_EQ(app.Logged().Take(name), 1);
  }
}

}  // namespace
}  // namespace morvane
