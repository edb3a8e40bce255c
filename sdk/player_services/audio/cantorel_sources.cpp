// The player's pools of sources, and their mute and volume.

#include <algorithm>

#include "sdk/player_services/audio/cantorel.h"

namespace morvane::sdk {
namespace {

// A saved volume below this was saved while muted already.
constexpr float kQuietestToRestore = -60;

// Returns a reference to one of its arguments, so both must outlive the result. The callers pass
// members of the settings.
const AudioMixerGroup& FirstOf(const AudioMixerGroup& group, const AudioMixerGroup& fallback) {
  return group ? group : fallback;
}

// Muting saves the current level in `savedDecibels` and unmuting writes it back, so the caller
// must keep that variable between the two calls. A saved -20 returns as -20. A saved -70 lies
// below the limit of -60 and returns as 0, which keeps a second mute in a row from making the
// silence permanent.
void MuteGroup(const AudioMixerGroup& group, const std::string& parameter, bool mute, float& savedDecibels) {
  if (!group) return;
  if (mute) {
    savedDecibels = group.mixer->GetFloat(parameter).value_or(0);
  } else if (savedDecibels < kQuietestToRestore) {
    savedDecibels = 0;
  }
  group.mixer->SetFloat(parameter, mute ? AudioMixer::kSilence : savedDecibels);
}

void MuteSources(std::span<const Ref<AudioSource>> sources, bool mute) {
  for (const Ref<AudioSource>& source : sources) {
    if (source) source->mute = mute;
  }
}

}  // namespace

// The routines are forgotten on every call, but the pool is built only once. An adopted source
// counts towards the total: with a count of 5, four more are made. A music source is not adopted,
// as the music pool starts empty and grows on demand.
void Cantorel::Initialize(const Ref<AudioSource>& adopted, SoundType type) {
  soundRoutinesDictionary.clear();
  if (!audioSources.empty()) return;

  const CantorelSettings& settings = SettingsOrDefaults();
  if (adopted && type != SoundType::BgMusic) audioSources.push_back(adopted);
  while (std::ssize(audioSources) < settings.initialSourceCount) {
    audioSources.push_back(MakeSource(FirstOf(settings.sfxMixer, settings.defaultMixer)));
  }
}

Ref<AudioSource> Cantorel::GetAvailableSource(SoundType type) {
  if (audioSources.empty()) Initialize();
  const auto& pool = type == SoundType::BgMusic ? musicSources : audioSources;
  const auto free = std::ranges::find_if(pool, [this](const Ref<AudioSource>& each) { return IsFree(each); });
  // A source from the pool is noted as lent at once. Its sound starts only at the end of the
  // frame, and until then a second request could pick the same source.
  return free == pool.end() ? AddNewAudioSource(type) : selectedSources.emplace_back(*free);
}

Ref<AudioSource> Cantorel::AddNewAudioSource(SoundType type) {
  const CantorelSettings& settings = SettingsOrDefaults();
  const auto addTo = [this](std::vector<Ref<AudioSource>>& pool, const AudioMixerGroup& output, bool mute) {
    const Ref<AudioSource> source = MakeSource(output);
    // Makes a source added during a mute silent like the rest of its pool. One of the default type
    // follows either mute.
    source->mute = mute;
    return pool.emplace_back(source);
  };
  if (type == SoundType::BgMusic) return addTo(musicSources, settings.musicMixer, isMusicMuted);
  if (type == SoundType::Sfx) return addTo(audioSources, settings.sfxMixer, isSfxMuted);
  return addTo(audioSources, settings.defaultMixer, isSfxMuted || isMusicMuted);
}

Ref<AudioSource> Cantorel::MakeSource(const AudioMixerGroup& output) {
  const Ref<AudioSource> source = Self().Add<AudioSource>();
  source->playOnAwake = false;
  source->output = output;
  return source;
}

// A source must pass every test, since one that is silent may still be lent or waiting for its
// routine. Null entries stay in the pool but are never free.
bool Cantorel::IsFree(const Ref<AudioSource>& source) const {
  return source && !source->IsPlaying() && !source->clip && !soundRoutinesDictionary.contains(source.Get()) &&
         std::ranges::count(selectedSources, source) == 0;
}

// Undoes what a sound may have changed, so the next one starts from plain values. Clearing the
// clip matters most, as `IsFree` refuses a source that still has one. `mute` and `output` are left
// as they are.
void Cantorel::Reclaim(const Ref<AudioSource>& source) {
  std::erase(selectedSources, source);
  if (!source) return;
  source->Stop();
  source->volume = 1;
  source->pitch = 1;
  source->clip = {};
  source->loop = false;
}

void Cantorel::ToggleMuteMusic(bool mute) {
  const CantorelSettings& settings = SettingsOrDefaults();
  MuteGroup(FirstOf(settings.musicMixer, settings.defaultMixer), settings.exposedMusicMixerValue, mute,
            volumeDBTemp.music);
  // This call also sets `isMusicMuted`, which sources added later go by.
  ToggleMuteAllMusicSources(mute);
}

void Cantorel::ToggleMuteSfx(bool mute) {
  const CantorelSettings& settings = SettingsOrDefaults();
  MuteGroup(FirstOf(settings.sfxMixer, settings.defaultMixer), settings.exposedSfxMixerValue, mute,
            volumeDBTemp.sfx);
  ToggleMuteAllAudioSources(mute);
  // Set here because the call above touches only the sources that exist now.
  isSfxMuted = mute;
}

void Cantorel::ToggleMuteAllAudio(bool mute) {
  ToggleMuteMusic(mute);
  ToggleMuteSfx(mute);
}

void Cantorel::ToggleMuteAllAudioSources(bool mute) {
  MuteSources(audioSources, mute);
}

void Cantorel::ToggleMuteAllMusicSources(bool mute) {
  MuteSources(musicSources, mute);
  isMusicMuted = mute;
}

void Cantorel::ToggleEnableOfAudioSources(bool enable) {
  for (const Ref<AudioSource>& source : audioSources) {
    if (source) source->SetEnabled(enable);
  }
}

// Unlike the mute, this does not fall back to `defaultMixer`.
void Cantorel::SetSfxVolume(float decibels) {
  Settings()->sfxMixer.mixer->SetFloat(Settings()->exposedSfxMixerValue, decibels);
}

void Cantorel::SetMusicVolume(float decibels) {
  Settings()->musicMixer.mixer->SetFloat(Settings()->exposedMusicMixerValue, decibels);
}

}  // namespace morvane::sdk
