#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "sdk/player_services/audio/cantorel_group.h"
#include "sdk/player_services/audio/cantorel_settings.h"
#include "sdk/player_services/audio/cantorel_singleton.h"
#include "sdk/player_services/audio/sound_operation_extensions.h"

namespace morvane::sdk {

// The audio library's player. It lends each sound a source from a pool, which grows only when none is free,
// and takes the source back when the sound has completed. For the main thread.
//
//   SoundHandle hum = Cantorel::Instance()->PlayAudioClip(clip);
//   SoundOperationExtensions::SetLoop(hum, SoundOperation::kLoopForever);
class Cantorel final : public CantorelSingleton<Cantorel> {
 public:
  // Empty while the asset is missing. The player then goes by the defaults.
  static Ref<CantorelSettings> Settings();
  static void SetSettings(Ref<CantorelSettings> value);
  static std::unique_ptr<CantorelGroup> CreateLevelGroup();

  // Builds the pool if there is none, with `adopted` as its first source.
  void Initialize(const Ref<AudioSource>& adopted = nullptr, SoundType type = SoundType::Default);
  Ref<AudioSource> GetAvailableSource(SoundType type);
  Ref<AudioSource> AddNewAudioSource(SoundType type);

  // Gives the handle at once. The sound starts at the end of the frame.
  SoundHandle PlayAudioClip(const AudioClip& clip, Ref<AudioSource> source = nullptr,
                            SoundType type = SoundType::Default, const Ref<CantorelGroup>& group = nullptr,
                            SoundHandle handle = nullptr);
  // Makes the delay of a sound that has not begun count from now.
  void SetDelayed(const SoundHandle& handle);
  void FadeOut(const SoundHandle& handle);

  // These play by a key of the catalog, and give null when they cannot. Without a catalog a name is that of a
  // clip, which the first time plays late and without a handle.
  SoundHandle PlayThis(const std::string& name, const Ref<AudioSource>& source = nullptr,
                       SoundType type = SoundType::Default, const Ref<CantorelGroup>& group = nullptr);
  template <class Key>
    requires std::is_enum_v<Key>
  SoundHandle PlayThis(Key key, const Ref<AudioSource>& source = nullptr,
                       SoundType type = SoundType::Default) {
    return PlayEnumerated(EnumName(key), source, type);
  }
  SoundHandle PlayIfItsOnDictionary(const std::string& key, const Ref<AudioSource>& source = nullptr,
                                    SoundType type = SoundType::Default);
  // Tells, with a warning, whether playing by name is switched off.
  static bool CheckForStubService();

  SoundHandle PlayThis(const CantorelSingleData& entry, Ref<AudioSource> source = nullptr,
                       SoundType type = SoundType::Default);
  // Plays the entries one after the other, and gives a handle or null for each.
  std::vector<SoundHandle> PlayThis(std::span<CantorelSingleData> entries,
                                    const Ref<AudioSource>& source = nullptr);

  void StopThis(const SoundHandle& handle, bool notify = true) {
    SoundOperationExtensions::Stop(handle, notify);
  }
  void StopWithoutNotify(const SoundHandle& handle) { StopThis(handle, false); }
  void StopAudioClip(const AudioClip& clip);
  // These two only silence the sources. The handles run on to their ends.
  void StopThis(const std::string& clipName);
  template <class Key>
    requires std::is_enum_v<Key>
  void StopThis(Key key) {
    StopEnumerated(EnumName(key));
  }

  void PauseAll();
  void UnPauseAll();
  bool IsPaused() const { return isPaused; }

  void ToggleMuteMusic(bool mute);
  void ToggleMuteSfx(bool mute);
  void ToggleMuteAllAudio(bool mute);
  void ToggleMuteAllAudioSources(bool mute);
  void ToggleMuteAllMusicSources(bool mute);
  // Leaves the music sources alone.
  void ToggleEnableOfAudioSources(bool enable);
  bool IsSfxMuted() const { return isSfxMuted; }
  bool IsMusicMuted() const { return isMusicMuted; }
  bool AllMuted() const { return isSfxMuted && isMusicMuted; }
  // These need their group to be set in the settings.
  void SetSfxVolume(float decibels);
  void SetMusicVolume(float decibels);

  void ToggleVibration(bool value) { vibrationsAreEnabled = value; }
  bool VibrationsAreEnabled() const { return vibrationsAreEnabled; }
  void Vibrate() const;

  // These make a tracked handle that nothing plays yet.
  SoundHandle CreateNewSoundOperation(Ref<AudioSource> source, Ref<CantorelGroup> group, float delay = 0,
                                      Vec2 randomRange = {0, 0}, float volume = 1,
                                      float fadeOut = SoundOperation::kNoFadeOut, bool randomPitch = false,
                                      int loop = 0);
  SoundHandle CreateNewSoundOperation(Ref<AudioSource> source, Ref<CantorelSubGroup> subGroup, float volume,
                                      float delay, int loop);
  SoundHandle CreateNewStubSoundOperation();

 private:
  void OnEnable() override { Initialize(); }

  static const CantorelSettings& SettingsOrDefaults();
  Ref<AudioSource> MakeSource(const AudioMixerGroup& output);
  bool IsFree(const Ref<AudioSource>& source) const;
  void Reclaim(const Ref<AudioSource>& source);

  int NextOperationId() const;
  SoundHandle Track(SoundHandle handle);
  void Untrack(const SoundHandle& handle);
  void StartPlayRoutine(const SoundHandle& handle);
  void StopPlayRoutine(const Ref<AudioSource>& source);
  Routine PlayAudio(SoundHandle handle);
  void Finish(const SoundHandle& handle);

  SoundHandle PlayEnumerated(const std::string& key, const Ref<AudioSource>& source, SoundType type);
  void StopEnumerated(const std::string& key);
  Routine LoadAndPlay(std::string name, Ref<AudioSource> source, SoundType type, Ref<CantorelGroup> group);

  // The keys only tell the sources apart.
  std::map<const AudioSource*, RoutineHandle> soundRoutinesDictionary;
  std::map<int, SoundHandle> soundOperationsDictionary;
  std::vector<Ref<AudioSource>> audioSources;
  std::vector<Ref<AudioSource>> musicSources;
  std::map<std::string, AudioClip> cachedClipDictionary;
  // Lent out, and not yet taken back.
  std::vector<Ref<AudioSource>> selectedSources;
  // The decibels to go back to when the mute ends.
  struct {
    float sfx = 0;
    float music = 0;
  } volumeDBTemp;
  bool isPaused = false;
  bool isSfxMuted = false;
  bool isMusicMuted = false;
  bool vibrationsAreEnabled = false;
};

}  // namespace morvane::sdk
