/*
 * Ties the keys of the settings assets to their members, all as optional fields; the settings
 * refer to the dictionary, which in turn holds the catalog.
 */
#include "sdk/player_services/audio/cantorel_settings.h"

#include "sdk/player_services/audio/cantorel_group.h"

namespace morvane::sdk {

void CantorelAudioService::Describe(Fields& fields) {
  fields.Optional("isStubService", isStubService);
  fields.Optional("LogInfo", logInfo);
}

// The catalog is itself an optional, which keeps a dictionary without one apart from a dictionary
// whose catalog is empty. The player reports the first as null values and the second as an item
// not found.
void CantorelDictionary::Describe(Fields& fields) {
  fields.Optional("Catalog", catalog);
}

void CantorelSettings::Describe(Fields& fields) {
  fields.Optional("UseAudioMixer", useAudioMixer);
  fields.Optional("sfxMixer", sfxMixer);
  fields.Optional("exposedSfxMixerValue", exposedSfxMixerValue);
  fields.Optional("musicMixer", musicMixer);
  fields.Optional("exposedMusicMixerValue", exposedMusicMixerValue);
  fields.Optional("defaultMixer", defaultMixer);
  fields.Optional("exposedMixerValue", exposedMixerValue);
  fields.Optional("InitialSourceCount", initialSourceCount);
  fields.Optional("cantorelGroups", cantorelGroups);
  fields.Optional("DefaultRandomRangeForPitch", defaultRandomRangeForPitch);
  fields.Optional("DefaultFadeDuration", defaultFadeDuration);
  fields.Optional("DefaultUsageType", defaultUsageType);
  fields.Optional("AudioService", audioService);
  fields.Optional("CantorelDictionary", cantorelDictionary);
}

}  // namespace morvane::sdk
