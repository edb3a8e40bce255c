/*
 * Lists the fields of sound entries and groups for the asset system, and decides which entry of a
 * sub-group is played. Playing a sub-group picks one of its entries, writes the mixer group, pitch
 * and volume into that entry where it is stored, and hands it to the player, which returns the
 * handle. A basic item skips the choice and hands over its single entry as it stands. Failures are
 * logged and give a null handle.
 */
#include "sdk/player_services/audio/cantorel_group.h"

#include <limits>

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "sdk/player_services/audio/cantorel.h"
#include "sdk/player_services/audio/log_wrapper.h"

namespace morvane::sdk {

void CantorelSingleData::Describe(Fields& fields) {
  fields.Optional("ResourceName", resourceName);
  fields.Optional("usageType", usageType);
  fields.Optional("isDeleted", isDeleted);
  fields.Optional("isSettingsAssetGroup", isSettingsAssetGroup);
  fields.Optional("mixerGroup", mixerGroup);
  fields.Optional("clip", clip);
  fields.Optional("subGroup", subGroup);
  fields.Optional("randomWeight", randomWeight);
  fields.Optional("pitch", pitch);
  fields.Optional("volume", volume);
  fields.Optional("loop", loop);
  fields.Optional("delay", delay);
  fields.Optional("fadeIn", fadeIn);
  fields.Optional("fadeOut", fadeOut);
  fields.Optional("hasFadeIn", hasFadeIn);
  fields.Optional("hasFadeOut", hasFadeOut);
  fields.Optional("hasSpecialLoop", hasSpecialLoop);
  fields.Optional("loopRange", loopRange);
}

// The keys are fixed strings and some differ from their members in case, so renaming a member must
// leave its key alone.
void CantorelSubGroup::Describe(Fields& fields) {
  fields.Optional("data", data);
  fields.Optional("pitchRange", pitchRange);
  fields.Optional("volumeRange", volumeRange);
  fields.Optional("useRandom", useRandom);
  fields.Optional("playInSequence", playInSequence);
  fields.Optional("sfxMixerGroup", sfxMixerGroup);
  fields.Optional("usesMainsfxMixerGroup", usesMainsfxMixerGroup);
  fields.Optional("UseSameResourceTypeForGroup", useSameResourceTypeForGroup);
  fields.Optional("GroupUsageType", groupUsageType);
  fields.Optional("useMixerGroup", useMixerGroup);
  fields.Optional("mixerGroup", mixerGroup);
  fields.Optional("groupName", groupName);
}

// The chosen entry is a pointer into `data`, so `data` must not be resized before the player is
// done with it. An empty group, a failed choice and an entry without a clip all end in the same
// error and null.
SoundHandle CantorelSubGroup::Play(const Ref<AudioSource>& source) {
  const CantorelSingleData* entry = SelectFromGroup();
  if (entry && entry->clip) return Cantorel::Instance()->PlayThis(*entry, source);
  LogWrapper::Error("The cantorel group you want to play contains no clip");
  return nullptr;
}

CantorelSingleData* CantorelSubGroup::SelectFromGroup(int sequenceIndex) {
  if (data.empty()) {
    Log::Error("SelectFromGroup method could not find any clip data in the given group {0}", Name());
    return nullptr;
  }
  int index = 0;
  if (playInSequence) {
    index = sequenceIndex;
  } else if (useRandom) {
    index = GetRandomWeightedIndex(data);
  }
  // Also catches the -1 that the weighted draw gives when no weight is positive.
  if (index < 0 || index >= std::ssize(data)) return nullptr;

  CantorelSingleData& entry = data[index];
  // These lines change the stored entry, not a copy, so the values stay until the next choice. Any
  // pitch or volume the entry had is lost: without `useRandom` both become 1.
  entry.mixerGroup = sfxMixerGroup;
  entry.pitch = useRandom ? pitchRange.Draw() : 1;
  entry.volume = useRandom ? volumeRange.Draw() : 1;
  return &entry;
}

int CantorelSubGroup::GetRandomWeightedIndex(std::span<const CantorelSingleData> entries) {
  double sum = 0;
  for (int i = 0; i < std::ssize(entries); ++i) {
    const float weight = entries[i].randomWeight;
    // An infinite weight wins outright. Left in the sum, it would make its own share infinity
    // divided by infinity, which is not a number and never reaches the draw.
    if (weight == std::numeric_limits<float>::infinity()) return i;
    if (weight > 0) sum += weight;
  }

  // Should rounding leave the shares short of the draw, the last entry that has a weight takes the rest.
  const float draw = Random::Value();
  double share = 0;
  int chosen = -1;
  for (int i = 0; i < std::ssize(entries); ++i) {
    // Skips the same entries as the sum did, NaN included, so the division below never meets a sum
    // of zero.
    if (!(entries[i].randomWeight > 0)) continue;
    chosen = i;
    share += entries[i].randomWeight / sum;
    if (share >= draw) break;
  }
  return chosen;
}

// On init the sub-group is put back on the default group, whatever it used before. An empty
// default leaves the current `sfxMixerGroup` in place.
void CantorelSubGroup::SetMixerGroup(bool onInit, const AudioMixerGroup& defaultSfxMixerGroup) {
  if (onInit) usesMainsfxMixerGroup = true;
  if (usesMainsfxMixerGroup && defaultSfxMixerGroup) sfxMixerGroup = defaultSfxMixerGroup;
}

void CantorelBasicSoundItem::Describe(Fields& fields) {
  CantorelSubGroup::Describe(fields);
  fields.Optional("item", item);
}

// Nothing is drawn or written here, so the item plays with its own volume and mixer group.
SoundHandle CantorelBasicSoundItem::Play(const Ref<AudioSource>& source) {
  if (item) return Cantorel::Instance()->PlayThis(*item, source);
  LogWrapper::Error("The cantorel basic group you want to play contains no clip");
  return nullptr;
}

void CantorelGroup::Describe(Fields& fields) {
  fields.Optional("UseSameResourceTypeForGroup", useSameResourceTypeForGroup);
  fields.Optional("GroupUsageType", groupUsageType);
  fields.Optional("useMixerGroup", useMixerGroup);
  fields.Optional("mixerGroup", mixerGroup);
  fields.Optional("groupName", groupName);
  fields.Optional("IsGlobalGroup", isGlobalGroup);
  fields.Optional("enumStrings", enumStrings);
  fields.Optional("enumIDValues", enumIDValues);
  fields.Optional("hasMusic", hasMusic);
  fields.Optional("loopMusic", loopMusic);
  fields.Optional("hasSpecialLoopRange", hasSpecialLoopRange);
  fields.Optional("Music", music);
  fields.Optional("loopRange", loopRange);
  fields.Optional("MainMusicMixerGroup", mainMusicMixerGroup);
  fields.Optional("MainSfxMixerGroup", mainSfxMixerGroup);
  fields.Optional("SubGroups", subGroups);
  fields.Optional("showAdvancedSettings", showAdvancedSettings);
}

}  // namespace morvane::sdk
