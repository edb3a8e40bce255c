/*
 * Passes an item's clips to the sound manager: the sound of use with the loop count and delay set
 * for the item, the sound of touch a single time and without delay.
 */
#include "game/level_play/sound/sound_action.h"

#include "engine/content/fields.h"
#include "game/level_play/sound/sound_manager.h"

namespace morvane::game {

void SoundAction::Describe(Fields& fields) {
  fields.Optional("soundAudioClip", soundAudioClip);
  fields.Optional("soundOnTouchAudioClip", soundOnTouchAudioClip);
  fields.Optional("loopCount", loopCount);
  fields.Optional("delay", delay);
}

void SoundAction::PlaySound() const {
  SoundManager::Instance()->PlaySoundAction(loopCount, delay, soundAudioClip);
}

void SoundAction::PlaySoundOnTouch() const {
  SoundManager::Instance()->PlaySoundAction(1, 0, soundOnTouchAudioClip);
}

}  // namespace morvane::game
