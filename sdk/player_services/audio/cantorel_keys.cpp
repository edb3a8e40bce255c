// The player's sounds by name, by key and by entry.

#include "sdk/player_services/audio/cantorel.h"
#include "sdk/player_services/audio/log_wrapper.h"

namespace morvane::sdk {
namespace {

constexpr std::string_view kNoDictionary =
    "You're trying to use Cantorel with strings/enums but you don't have a CantorelDictionary set in your "
    "settings file";

// Lets a method log the reason and return a null handle in one statement.
SoundHandle Refuse(std::string_view reason) {
  LogWrapper::Error(reason);
  return nullptr;
}

// A sub-group's usage type decides alone when the entry has one. Otherwise a clip is enough, and
// an entry marked as a clip with neither clip nor resource name passes too, so that `PlayThis` can
// log the missing clip. Entries that go by resource name are turned down without a log.
bool PlaysItsClip(const CantorelSingleData& entry) {
  if (entry.subGroup) return entry.subGroup->groupUsageType == AudioUseType::AudioClip;
  return entry.clip || (entry.resourceName.empty() && entry.usageType == AudioUseType::AudioClip);
}

}  // namespace

bool Cantorel::CheckForStubService() {
  if (!SettingsOrDefaults().audioService.isStubService) return false;
  LogWrapper::Warning("You are using cantorel as stub, don't expect any sound");
  return true;
}

// Tries the cached clips first, then the catalog, and loads by name only when there is no catalog.
// `group` goes along with a clip but not with a catalog entry.
SoundHandle Cantorel::PlayThis(const std::string& name, const Ref<AudioSource>& source, SoundType type,
                               const Ref<CantorelGroup>& group) {
  if (CheckForStubService()) return nullptr;
  if (cachedClipDictionary.contains(name))
    return PlayAudioClip(cachedClipDictionary[name], source, type, group);
  if (SettingsOrDefaults().cantorelDictionary) return PlayIfItsOnDictionary(name, source, type);

  LogWrapper::Error(fmt::format("{} \n", kNoDictionary));
  StartRoutine(LoadAndPlay(name, source, type, group));
  return nullptr;
}

// The parameters are taken by value because the routine goes on after the caller has returned,
// when references to the caller's arguments could dangle.
Routine Cantorel::LoadAndPlay(std::string name, Ref<AudioSource> source, SoundType type,
                              Ref<CantorelGroup> group) {
  co_await NextFrame();
  const AudioClip clip = AudioClip::Load(name);
  if (!clip) co_return LogWrapper::Error("We tried to find this in resources folder. with no luck");
  // From now on `PlayThis` finds the name in the cache and can return a handle. A failed load
  // stores nothing, so the next call tries again.
  cachedClipDictionary[name] = clip;
  LogWrapper::Error("Playing from a resource folder does not return a sound operation\n");
  PlayAudioClip(clip, source, type, group);
}

// Asks for the real settings, not the defaults, so that a missing asset gets a message of its own
// instead of passing for a missing dictionary.
SoundHandle Cantorel::PlayEnumerated(const std::string& key, const Ref<AudioSource>& source, SoundType type) {
  if (!Settings()) return Refuse("Cantorel setting is null or don't have any cantorel groups");
  if (!Settings()->cantorelDictionary) return Refuse(kNoDictionary);
  return PlayIfItsOnDictionary(key, source, type);
}

SoundHandle Cantorel::PlayIfItsOnDictionary(const std::string& key, const Ref<AudioSource>& source,
                                            SoundType type) {
  const Ref<CantorelDictionary> dictionary = SettingsOrDefaults().cantorelDictionary;
  if (!dictionary || !dictionary->catalog) {
    return Refuse(
        "You're trying to use Cantorel with strings/enums but your CantorelDictionary catalog have null "
        "values");
  }
  if (!dictionary->catalog->contains(key)) return Refuse("Could not find this item on dictionary");

  const Ref<CantorelSubGroup> sounds = dictionary->catalog->at(key).As<CantorelSubGroup>();
  if (!sounds)
    return Refuse("You're trying to play a sub group but dictionary value is null with key: " + key);
  if (sounds->data.empty())
    return Refuse("You're trying to play a sub group with no clip selected" + sounds->Name());

  // A lone entry plays as stored, with its own volume and mixer group. With two or more,
  // `SelectFromGroup` overwrites both before the entry is played.
  const CantorelSingleData* entry =
      sounds->data.size() == 1 ? &sounds->data.front() : sounds->SelectFromGroup();
  if (!entry) return Refuse("The clip selected from the group is somehow null" + sounds->Name());
  return PlayThis(*entry, source, type);
}

// Sets up the source and the handle from the entry, then starts the clip with both. The source has
// to be found first because the handle is made around it.
SoundHandle Cantorel::PlayThis(const CantorelSingleData& entry, Ref<AudioSource> source, SoundType type) {
  if (!PlaysItsClip(entry)) return nullptr;
  if (!entry.clip) return Refuse("The clip you want to use has no resource name assigned");

  if (!source) source = GetAvailableSource(type);
  // Replaces the output of a source passed in by the caller too, even when the entry's mixer group
  // is empty.
  source->output = entry.mixerGroup;
  const SoundHandle handle =
      CreateNewSoundOperation(source, entry.subGroup, entry.volume, entry.delay, entry.loop);
  handle->loopAt = entry.clip.Length();
  return PlayAudioClip(entry.clip, source, type, nullptr, handle);
}

// Each sound is delayed by the summed lengths of those before it: handles of length 2, 3 and 1 get
// the delays 0, 2 and 5. An entry that is refused leaves a null in the result and adds no delay,
// so the positions still match `entries`.
std::vector<SoundHandle> Cantorel::PlayThis(std::span<CantorelSingleData> entries,
                                            const Ref<AudioSource>& source) {
  std::vector<SoundHandle> handles;
  float delay = 0;
  for (CantorelSingleData& entry : entries) {
    // This writes to the caller's own entries, so the pitch and volume they came with are gone
    // afterwards.
    entry.pitch = 1;
    entry.volume = 1;
    const SoundHandle handle = SoundOperationExtensions::SetDelay(PlayThis(entry, source), delay);
    if (handle) delay += handle->length;
    handles.push_back(handle);
  }
  return handles;
}

// Turns the key into a name and stops by that name: the clip's name for the first entry, or its
// resource name when it has no clip. A missing asset, catalog or key is logged, while a group
// without entries is passed over silently.
void Cantorel::StopEnumerated(const std::string& key) {
  if (!Settings()) return LogWrapper::Error("Cantorel Settings is null");
  const Ref<CantorelDictionary> dictionary = Settings()->cantorelDictionary;
  if (!dictionary) {
    return LogWrapper::Error(
        "You're trying to stop a sound with a string/enum but you don't have specified CantorelDictionary");
  }
  if (!dictionary->catalog) {
    return LogWrapper::Error(
        "You're trying to stop a sound with a string/enum but you don't have a catalog in "
        "CantorelDictionary");
  }
  if (!dictionary->catalog->contains(key))
    return LogWrapper::Error("We couldn't find a valid sound operation to stop");

  const Ref<CantorelSubGroup> sounds = dictionary->catalog->at(key).As<CantorelSubGroup>();
  if (!sounds || sounds->data.empty()) return;
  const CantorelSingleData& first = sounds->data.front();
  if (first.clip) return StopThis(first.clip.Name());
  if (!first.resourceName.empty()) StopThis(first.resourceName);
}

}  // namespace morvane::sdk
