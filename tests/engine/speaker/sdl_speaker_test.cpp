#include "engine/speaker/sdl_speaker.h"

#include <SDL.h>

#include "engine/audio/voice_mixer.h"
#include "engine/core/backend.h"
#include "tests/support/app_test.h"

namespace morvane {
namespace {

class SpeakerThreads : public AppTest {
 protected:
  void LaunchWithDriver(const char* driver) {
    // The override priority makes the hint win over an SDL_AUDIODRIVER environment variable on the
    // machine that runs the tests.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    app.setup.backends = {InstallSpeaker};
    app.Launch();
  }
};

TEST_F(SpeakerThreads, TheDevicePlaysAVoiceToItsEnd) {
  LaunchWithDriver("dummy");
  const auto blip = std::make_shared<Waveform>(Waveform{VoiceMixer::kSampleRate, {1, 2, 3}});
  Backend<IAudioOutput>::Get().Voices().Start(blip, 0, {});

  // While it plays, the voice shares ownership of the waveform. A count of 1 means that just the
  // test still holds it, so the voice has ended and let go.
  EXPECT_TRUE(app.WaitFor([&] { return blip.use_count() == 1; }));
  app.Quit();
}

TEST_F(SpeakerThreads, WithoutADeviceTheRunIsSilentAndSaysSo) {
  LaunchWithDriver("no such driver");

  // Find gives null when no output was installed. The launch succeeds all the same and the lack is
  // logged.
  EXPECT_EQ(Backend<IAudioOutput>::Find(), nullptr);
  EXPECT_TRUE(app.Logged().Contains("no sound device"));
}

}  // namespace
}  // namespace morvane
