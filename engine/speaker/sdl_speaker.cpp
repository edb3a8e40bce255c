/*
 * Plays the run's voices through an SDL audio device. SDL calls `Fill` on its own thread whenever
 * the device needs samples, and the mixer writes them straight into SDL's buffer. The speaker is
 * installed as the backend only if the device opened.
 */
#include "engine/speaker/sdl_speaker.h"

#include <SDL.h>

#include "engine/audio/voice_mixer.h"
#include "engine/core/backend.h"
#include "engine/core/log.h"

namespace morvane {
namespace {

// About 23 ms: short enough for a tap to feel answered, and long enough for a busy machine.
constexpr Uint16 kBufferSamples = 1024;

// An SDL audio device, whose thread pulls from the voices.
class SdlSpeaker final : public IAudioOutput {
 public:
  SdlSpeaker() : initialised(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    if (!initialised) return;
    const SDL_AudioSpec format{.freq = VoiceMixer::kSampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 1,
                               .samples = kBufferSamples,
                               .callback = Fill,
                               .userdata = &voices};
    // Null asks for the default device. As no changes to the format are allowed, SDL converts
    // where the hardware differs, and `Fill` can count on mono floats.
    device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
    // SDL opens devices paused.
    if (IsOpen()) SDL_PauseAudioDevice(device, SDL_FALSE);
  }

  ~SdlSpeaker() override {
    // Closing ends the callbacks before `voices`, which they use, is destroyed.
    if (IsOpen()) SDL_CloseAudioDevice(device);
    if (initialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool IsOpen() const { return device != 0; }
  VoiceMixer& Voices() override { return voices; }

 private:
  static void Fill(void* mixer, Uint8* bytes, int size) {
    // SDL gives the size in bytes: 4096 make 1024 samples.
    static_cast<VoiceMixer*>(mixer)->Mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
  }

  VoiceMixer voices;
  const bool initialised;
  SDL_AudioDeviceID device = 0;
};

}  // namespace

void InstallSpeaker() {
  auto speaker = std::make_shared<SdlSpeaker>();
  if (speaker->IsOpen()) return Backend<IAudioOutput>::Install(std::move(speaker));
  Log::Warn("There is no sound device, so the game is silent: {}", SDL_GetError());
}

}  // namespace morvane
