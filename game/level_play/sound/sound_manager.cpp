/*
 * Sends sound effects to the shared sdk::Cantorel player and runs the music on its own
 * AudioSource, with a separate mute setting for each. An effect's enum value is turned into a
 * clip, and PlaySelectedSound drops it if it is empty or effects are muted. The mute settings
 * themselves live in PlayerPrefsManager, whose events carry no value, so the handlers read the
 * setting back. Awake must have run before a playAnyWay request, because it creates the source
 * that such a request uses.
 */
#include "game/level_play/sound/sound_manager.h"

#include "engine/audio/audio_source.h"
#include "game/level_play/runtime/level_manager.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "sdk/player_services/audio/cantorel.h"

namespace morvane::game {
namespace {

bool MayBypassMute(MenuSoundTypes type) {
  return type == MenuSoundTypes::ButtonClick || type == MenuSoundTypes::DailyPopup ||
         type == MenuSoundTypes::DailyGift;
}

}  // namespace

// PlaySelectedSound and PlaySoundAction skip an empty clip, but the music source is used without a
// check, so it alone is required.
void SoundManager::Describe(Fields& fields) {
  fields.Optional("collectSoulClip", collectSoulClip);
  fields.Optional("collectSoulLevelCompleteClip", collectSoulLevelCompleteClip);
  fields.Optional("buttonClickClip", buttonClickClip);
  fields.Optional("levelCompleteClip", levelCompleteClip);
  fields.Optional("coinCollectClip", coinCollectClip);
  fields.Optional("levelSelectedFromBookClip", levelSelectedFromBookClip);
  fields.Optional("puffClip", puffClip);
  fields.Optional("writeClip", writeClip);
  fields.Optional("noteBookOpenClip", noteBookOpenClip);
  fields.Optional("dailyPopupClip", dailyPopupClip);
  fields.Optional("dailyGiftClip", dailyGiftClip);
  fields.Required("bgMusicAudioSource", bgMusicAudioSource);
}

void SoundManager::Awake() {
  // A copy leaves here, before it can touch the music or add a source to an object that is being
  // destroyed.
  if (!ClaimInstance()) return;
  // The event is raised only by a write, so the stored setting has to be applied once by hand.
  BGMuteSettingChanged();
  playAnyWayAudioSource = Self().Add<AudioSource>();
  playAnyWayAudioSource->playOnAwake = false;
}

void SoundManager::OnEnable() {
  // The channels are static and outlive this component, so what is added here has to be removed
  // again in OnDisable.
  PlayerPrefsManager::OnMuteSettingChanged.Add(this, &SoundManager::MuteSettingChanged);
  PlayerPrefsManager::OnBGMuteSettingChanged.Add(this, &SoundManager::BGMuteSettingChanged);
}

void SoundManager::OnDisable() {
  PlayerPrefsManager::OnMuteSettingChanged.RemoveAll(this);
  PlayerPrefsManager::OnBGMuteSettingChanged.RemoveAll(this);
}

void SoundManager::PlaySound(MenuSoundTypes soundType, bool playAnyWay) {
  if (playAnyWay) {
    if (MayBypassMute(soundType)) playAnyWayAudioSource->clip = ClipOf(soundType);
    playAnyWayAudioSource->Play();
  }
  PlaySelectedSound(ClipOf(soundType));
}

void SoundManager::PlaySound(ZoravSoundTypes soundType) {
  PlaySelectedSound(soundType == ZoravSoundTypes::CollectSoul ? collectSoulClip
                                                              : collectSoulLevelCompleteClip);
}

void SoundManager::PlaySoundAction(int loopCount, float delay, const AudioClip& clip) {
  // The checks of PlaySelectedSound are repeated because the loop count and the delay need the
  // handle, which that method does not return.
  if (!clip || PlayerPrefsManager::IsAudioMuted()) return;
  const sdk::SoundHandle sound = sdk::Cantorel::Instance()->PlayAudioClip(clip);
  sdk::SoundOperationExtensions::SetLoop(sound, loopCount);
  sdk::SoundOperationExtensions::SetDelay(sound, delay);
}

void SoundManager::PlaySelectedSound(const AudioClip& clip, bool playAnyWay) {
  if (clip && (playAnyWay || !PlayerPrefsManager::IsAudioMuted()))
    sdk::Cantorel::Instance()->PlayAudioClip(clip);
}

void SoundManager::MuteSettingChanged() {
  // The player is enabled before its sources and disabled after them, so both toggles reach the
  // sources while it is on.
  sdk::Cantorel& player = *sdk::Cantorel::Instance();
  if (PlayerPrefsManager::IsAudioMuted()) {
    player.ToggleEnableOfAudioSources(false);
    player.SetEnabled(false);
  } else {
    player.SetEnabled(true);
    player.ToggleEnableOfAudioSources(true);
  }
}

void SoundManager::BGMuteSettingChanged() {
  if (PlayerPrefsManager::IsBGAudioMuted()) {
    StopGameSceneMusic();
  } else if (LevelManager::Instance()) {
    // Unmuting starts the music only when a LevelManager exists, whereas muting stops it in any
    // case.
    PlayGameSceneBgMusic();
  }
}

void SoundManager::PlayGameSceneBgMusic() {
  // Calling this again while the music runs issues no second Play.
  if (!PlayerPrefsManager::IsBGAudioMuted() && !bgMusicAudioSource->IsPlaying()) bgMusicAudioSource->Play();
}

void SoundManager::StopGameSceneMusic() {
  bgMusicAudioSource->Stop();
}

AudioClip SoundManager::ClipOf(MenuSoundTypes soundType) const {
  switch (soundType) {
    case MenuSoundTypes::ButtonClick: return buttonClickClip;
    case MenuSoundTypes::LevelComplete: return levelCompleteClip;
    case MenuSoundTypes::CoinCollect: return coinCollectClip;
    case MenuSoundTypes::LevelSelectedFromBook: return levelSelectedFromBookClip;
    case MenuSoundTypes::Puff: return puffClip;
    case MenuSoundTypes::Write: return writeClip;
    case MenuSoundTypes::NoteBookOpen: return noteBookOpenClip;
    case MenuSoundTypes::DailyPopup: return dailyPopupClip;
    case MenuSoundTypes::DailyGift: return dailyGiftClip;
  }
  // Reached only by a value outside the enum; PlaySelectedSound ignores the empty clip.
  return {};
}

}  // namespace morvane::game
