#pragma once

#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/voice_mixer.h"
#include "engine/scene/component.h"

namespace morvane {

// Plays one clip at a time. It keeps its own time, by the unscaled frame, so the game behaves the same with a
// sound device as without. What a frame does to it is heard from that frame's late update on.
class AudioSource final : public Component {
 public:
  void Describe(Fields& fields) override;

  // Resumes if paused and starts over if playing; otherwise starts at `Position`. Does nothing without a clip
  // or while disabled.
  void Play();
  void Pause();
  // Also rewinds. Disabling the source, or reaching the end, does the same.
  void Stop();
  // False while paused.
  bool IsPlaying() const { return playing && !paused; }

  // Seconds into the clip.
  float Position() const { return static_cast<float>(position); }
  void SetPosition(float seconds);

  // A change of clip takes effect at the next `Play`.
  AudioClip clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = true;  // Whenever it is enabled.
  AudioMixerGroup output;

 private:
  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override { Stop(); }
  void OnApplicationPause(bool isPaused) override;

  void Advance();
  void StartVoice();
  void SteerVoice();
  void StopVoice();
  VoiceMixer::Controls VoiceControls() const;

  AudioClip playing;
  double position = 0;
  bool paused = false;
  bool applicationPaused = false;
  bool begun = false;  // Whether a late update has seen it since it last started or was moved.
  std::optional<VoiceMixer::VoiceId> voice;
};

}  // namespace morvane
