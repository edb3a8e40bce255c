#pragma once

#include "engine/audio/audio_clip.h"
#include "game/level_play/state/scene_singleton.h"

namespace morvane {
class AudioSource;
}

namespace morvane::game {

enum class MenuSoundTypes {
  ButtonClick,
  LevelComplete,
  CoinCollect,
  LevelSelectedFromBook,
  Puff,
  Write,
  NoteBookOpen,
  DailyPopup,
  DailyGift,
};

enum class ZoravSoundTypes { CollectSoul, LevelComplete };

// The game's one way to make a sound. It obeys the player's two mute settings.
class SoundManager final : public SceneSingleton<SoundManager> {
 public:
  void Describe(Fields& fields) override;

  // `playAnyWay` lets the click and the daily reward's two sounds be heard while effects are muted.
  void PlaySound(MenuSoundTypes soundType, bool playAnyWay = false);
  void PlaySound(ZoravSoundTypes soundType);

  // An empty clip is ignored.
  void PlaySoundAction(int loopCount, float delay, const AudioClip& clip);
  void PlaySelectedSound(const AudioClip& clip, bool playAnyWay = false);

  void PlayGameSceneBgMusic();
  void StopGameSceneMusic();

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void MuteSettingChanged();
  void BGMuteSettingChanged();
  AudioClip ClipOf(MenuSoundTypes soundType) const;

  AudioClip collectSoulClip;
  AudioClip collectSoulLevelCompleteClip;
  AudioClip buttonClickClip;
  AudioClip levelCompleteClip;
  AudioClip coinCollectClip;
  AudioClip levelSelectedFromBookClip;
  AudioClip puffClip;
  AudioClip writeClip;
  AudioClip noteBookOpenClip;
  AudioClip dailyPopupClip;
  AudioClip dailyGiftClip;
  Ref<AudioSource> bgMusicAudioSource;

  Ref<AudioSource> playAnyWayAudioSource;
};

}  // namespace morvane::game
