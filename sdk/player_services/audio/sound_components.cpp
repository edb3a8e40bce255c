/*
 * Lets scene objects start sounds from content or events. PlayAudioOnce goes through the shared
 * Cantorel player by resource name or clip, while CantorelSoundAction plays its sub-group
 * directly.
 */
#include "sdk/player_services/audio/sound_components.h"

#include "engine/content/fields.h"
#include "sdk/player_services/audio/cantorel.h"
#include "sdk/player_services/audio/log_wrapper.h"

namespace morvane::sdk {

void PlayAudioOnce::Describe(Fields& fields) {
  fields.Optional("UseCantorelSoundSources", useCantorelSoundSources);
  fields.Optional("soundEnum", soundEnum);
  fields.Optional("audioReference", audioReference);
  fields.Optional("useType", useType);
  fields.Optional("resourceName", resourceName);
  fields.Optional("source", source);
  fields.Optional("PlayOnWake", playOnWake);
  fields.Method("PlayOnce", this, &PlayAudioOnce::PlayOnce);
  fields.Method("PlayAudio", this, &PlayAudioOnce::PlayAudio);
}

void PlayAudioOnce::OnEnable() {
  // The source must exist before PlayAudio runs, since that hands it to the player.
  if (!useCantorelSoundSources && !source) source = Self().Add<AudioSource>();
  if (playOnWake) PlayAudio();
}

void PlayAudioOnce::PlayAudio() {
  // A null source stands for the player's own sources, even if content also names one.
  const Ref<AudioSource> ownSource = useCantorelSoundSources ? nullptr : source;
  switch (useType) {
    case AudioUseType::ResourceName: Cantorel::Instance()->PlayThis(resourceName, ownSource); break;
    case AudioUseType::AudioClip: Cantorel::Instance()->PlayAudioClip(audioReference, ownSource); break;
    case AudioUseType::Addressables:
      LogWrapper::Error(
          "You wanted to use an addressable asset but you didn't configure cantorel to work with "
          "addressables!");
      break;
  }
}

void CantorelSoundAction::Describe(Fields& fields) {
  fields.Required("soundGroup", soundGroup);
  fields.Method("TriggerSound", this, &CantorelSoundAction::TriggerSound);
}

void CantorelSoundAction::TriggerSound() {
  // Looping can be set after Play because playback waits out the frame it was created in. SetLoop
  // also accepts a null handle.
  SoundOperationExtensions::SetLoop(soundGroup->Play(), SoundOperation::kLoopForever);
}

}  // namespace morvane::sdk
