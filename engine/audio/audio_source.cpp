#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/content/fields.h"
#include "engine/core/backend.h"
#include "engine/core/time.h"

namespace morvane {
namespace {

VoiceMixer& Voices() {
  return Backend<IAudioOutput>::Get().Voices();
}

}  // namespace

void AudioSource::Describe(Fields& fields) {
  fields.Optional("clip", clip);
  fields.Optional("volume", volume);
  fields.Optional("pitch", pitch);
  fields.Optional("loop", loop);
  fields.Optional("mute", mute);
  fields.Optional("playOnAwake", playOnAwake);
  fields.Optional("output", output);
  fields.Method("Play", this, &AudioSource::Play);
  fields.Method("Stop", this, &AudioSource::Stop);
}

void AudioSource::Play() {
  if (!clip || !Live()) return;
  const bool resumes = paused && playing == clip;
  // A position that was set just before this call is kept.
  if (!resumes && (begun || paused)) Stop();
  playing = clip;
  paused = false;
}

void AudioSource::Pause() {
  paused = static_cast<bool>(playing);
}

void AudioSource::Stop() {
  StopVoice();
  playing = {};
  position = 0;
  paused = false;
}

// The old voice goes on until the new one starts, so that a jump leaves no gap.
void AudioSource::SetPosition(float seconds) {
  begun = false;
  position = std::max(seconds, 0.0f);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::LateUpdate() {
  if (!playing) return;
  if (!begun) return StartVoice();
  if (!paused && !applicationPaused) Advance();
  SteerVoice();
}

void AudioSource::OnApplicationPause(bool isPaused) {
  applicationPaused = isPaused;
  SteerVoice();
}

void AudioSource::Advance() {
  position += Time::UnscaledDelta() * std::max(pitch, 0.0f);
  if (position < playing.Length()) return;
  if (loop) {
    position = std::fmod(position, playing.Length());
    return;
  }
  // The device runs a little behind, so the voice is left to reach the end by itself.
  SteerVoice();
  voice.reset();
  Stop();
}

void AudioSource::StartVoice() {
  StopVoice();
  begun = true;
  if (!Backend<IAudioOutput>::Find()) return;
  if (auto samples = playing.Samples()) voice = Voices().Start(std::move(samples), position, VoiceControls());
}

void AudioSource::SteerVoice() {
  if (voice) Voices().Steer(*voice, VoiceControls());
}

void AudioSource::StopVoice() {
  if (voice) Voices().Stop(*voice);
  voice.reset();
  begun = false;
}

VoiceMixer::Controls AudioSource::VoiceControls() const {
  const float gain = mute ? 0 : std::clamp(volume, 0.0f, 1.0f) * output.Gain();
  return {gain, pitch, loop, paused || applicationPaused};
}

}  // namespace morvane
