/*
 * Keeps at most one looping sound: `Play` does nothing while one is held, and `Stop` tells whether
 * there was one.
 */
#include "game/level_play/sound/sound_loop.h"

#include "game/level_play/state/player_prefs_manager.h"
#include "sdk/player_services/audio/cantorel.h"

namespace morvane::game {

void SoundLoop::Play(const AudioClip& clip) {
  if (operation || !clip || PlayerPrefsManager::IsAudioMuted()) return;
  operation = sdk::Cantorel::Instance()->PlayAudioClip(clip);
  sdk::SoundOperationExtensions::SetLoop(operation, sdk::SoundOperation::kLoopForever);
}

bool SoundLoop::Stop() {
  // Cleared before the player is looked up, so that `Play` can start anew even if no player was
  // there to stop it.
  const sdk::SoundHandle playing = std::exchange(operation, nullptr);
  if (!playing) return false;

  // At quit the player may have gone first.
  if (const Ref<sdk::Cantorel> player = sdk::Cantorel::Instance()) {
    sdk::SoundOperationExtensions::SetFadeOutTime(playing, playing->time + 0.01f);
    player->StopThis(playing);
  }
  return true;
}

}  // namespace morvane::game
