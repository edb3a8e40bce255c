/*
 * Adds the mixer and the source to the registry that the caller passes in.
 */
#include "engine/audio/types.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/content/type_registry.h"

namespace morvane {

void RegisterAudioTypes(TypeRegistry& types) {
  types.Add<AudioMixer, AudioSource>();
}

}  // namespace morvane
