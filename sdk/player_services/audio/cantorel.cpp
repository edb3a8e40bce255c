/*
 * Plays sounds as operations that are tracked by id. An operation is created and entered in
 * soundOperationsDictionary, StartPlayRoutine runs PlayAudio for it, and Finish gives its source
 * back, notifies its owner and takes it out again. soundRoutinesDictionary holds the running
 * routines by audio source, which is how a routine is found when it has to be stopped. A handle
 * loses its source once it is untracked, since the source may then serve another sound.
 */
#include "sdk/player_services/audio/cantorel.h"

#include "engine/content/resources.h"
#include "engine/core/guard.h"
#include "sdk/player_services/audio/log_wrapper.h"
#include "sdk/player_services/audio/sound_playback.h"
#include "sdk/player_services/haptics/vibration_effect.h"

namespace morvane::sdk {
namespace {

constexpr std::int64_t kVibrationMilliseconds = 500;

PerRun<Ref<CantorelSettings>> settings;
PerRun<CantorelSettings> defaultSettings;

}  // namespace

Ref<CantorelSettings> Cantorel::Settings() {
  // While there are no settings, each call tries to load them again. Settings that were set
  // beforehand are used without loading.
  if (!*settings) *settings = Resources::Load<CantorelSettings>("CantorelSettings");
  return *settings;
}

void Cantorel::SetSettings(Ref<CantorelSettings> value) {
  *settings = std::move(value);
}

const CantorelSettings& Cantorel::SettingsOrDefaults() {
  return Settings() ? *Settings() : *defaultSettings;
}

std::unique_ptr<CantorelGroup> Cantorel::CreateLevelGroup() {
  // The caller owns the group; nothing here keeps a reference to it.
  auto group = std::make_unique<CantorelGroup>();
  group->isGlobalGroup = false;
  return group;
}

SoundHandle Cantorel::PlayAudioClip(const AudioClip& clip, Ref<AudioSource> source, SoundType type,
                                    const Ref<CantorelGroup>& group, SoundHandle handle) {
  // The type matters only here, for choosing a source when none was given.
  if (!source) source = GetAvailableSource(type);
  if (!clip) {
    LogWrapper::Error(
        "The clip you're trying to play is null!, Cantorel will still wait for a few frames for setting the "
        "clip later");
  }
  // A handle that was passed in is used again with its id, and the group is then ignored.
  if (!handle) handle = CreateNewSoundOperation(source, group);
  source->clip = clip;
  handle->length = clip.Length();
  handle->audioSource = source;
  // This has to be set before the routine starts. PlayAudio moves an inactive sound to another
  // source when its own is already playing, while an active one stays on the source chosen here.
  handle->isActive = true;
  StartPlayRoutine(handle);
  return handle;
}

void Cantorel::SetDelayed(const SoundHandle& handle) {
  // A delay can be applied only before the sound plays. Once it is playing or completed, or when
  // the delay is zero or negative, the call does nothing.
  if (!handle || handle->delayTime <= 0 || handle->isCompleted || handle->isPlaying) return;
  if (soundOperationsDictionary.contains(handle->operationID) && handle->audioSource) {
    handle->audioSource->Stop();
    // The earlier routine must be removed first, because StartPlayRoutine does not replace an
    // entry that the source already has.
    StopPlayRoutine(handle->audioSource);
  }
  StartPlayRoutine(handle);
}

// The id of a sound that has completed may by now be another's.
void Cantorel::FadeOut(const SoundHandle& handle) {
  if (!handle || handle->isCompleted) return;
  const auto tracked = soundOperationsDictionary.find(handle->operationID);
  // The time goes to the operation that is tracked under the id. An id that is not tracked is
  // ignored.
  if (tracked != soundOperationsDictionary.end()) tracked->second->fadeOutAt = handle->fadeOutAt;
}

void Cantorel::StopAudioClip(const AudioClip& clip) {
  for (const auto& [id, handle] : soundOperationsDictionary) {
    if (handle->audioSource && handle->audioSource->clip == clip) StopThis(handle);
  }
}

void Cantorel::StopThis(const std::string& clipName) {
  for (const auto& [id, handle] : soundOperationsDictionary) {
    const Ref<AudioSource>& source = handle->audioSource;
    // This matches by clip name and may stop several sounds. Sources that are gone or have no clip
    // are passed over.
    if (source && source->clip && source->clip.Name() == clipName) source->Stop();
  }
}

void Cantorel::PauseAll() {
  for (const auto& [id, handle] : soundOperationsDictionary) {
    handle->isPlaying = false;
    handle->isPaused = true;
    // The flags change even for an operation without a source, such as a stub.
    if (handle->audioSource) handle->audioSource->Pause();
  }
  isPaused = true;
}

void Cantorel::UnPauseAll() {
  for (const auto& [id, handle] : soundOperationsDictionary) {
    handle->isPlaying = true;
    handle->isPaused = false;
    if (handle->audioSource) handle->audioSource->Play();
  }
  isPaused = false;
}

void Cantorel::Vibrate() const {
  if (vibrationsAreEnabled) LegacyVibration::VibrateInternal(kVibrationMilliseconds);
}

SoundHandle Cantorel::CreateNewSoundOperation(Ref<AudioSource> source, Ref<CantorelGroup> group, float delay,
                                              Vec2 randomRange, float volume, float fadeOut, bool randomPitch,
                                              int loop) {
  return Track(std::make_shared<SoundOperation>(NextOperationId(), std::move(source), delay, std::move(group),
                                                randomRange, volume, fadeOut, randomPitch, loop));
}

SoundHandle Cantorel::CreateNewSoundOperation(Ref<AudioSource> source, Ref<CantorelSubGroup> subGroup,
                                              float volume, float delay, int loop) {
  return Track(std::make_shared<SoundOperation>(NextOperationId(), std::move(source), delay,
                                                std::move(subGroup), volume, SoundOperation::kNoFadeOut,
                                                loop));
}

SoundHandle Cantorel::CreateNewStubSoundOperation() {
  // A stub has no source or group, but it gets an id and an entry like any other operation.
  return Track(std::make_shared<StubSoundOperation>(NextOperationId(), nullptr, /*delay=*/0, nullptr,
                                                    /*volume=*/0, SoundOperation::kNoFadeOut, /*loop=*/0));
}

int Cantorel::NextOperationId() const {
  // One above the highest id in the table, or 0 when it is empty. With 0, 1 and 2 tracked the next
  // is 3; if 2 is untracked first, the next is 2 again. Ids are therefore unique only among the
  // tracked operations.
  return soundOperationsDictionary.empty() ? 0 : soundOperationsDictionary.rbegin()->first + 1;
}

SoundHandle Cantorel::Track(SoundHandle handle) {
  // On a clash the new operation takes the place of the old one, and a warning is logged.
  const bool isNew = soundOperationsDictionary.insert_or_assign(handle->operationID, handle).second;
  if (!isNew) LogWrapper::Warning("Same ID for the operation Exists!");
  return handle;
}

void Cantorel::Untrack(const SoundHandle& handle) {
  // The source is the key of this table, so the entry has to go before the handle's reference is
  // cleared. The routine itself is not stopped here, as Finish is called from inside it.
  soundRoutinesDictionary.erase(handle->audioSource.Get());
  // The entry is matched by handle and not by id, so another operation that has taken over the id
  // stays.
  std::erase_if(soundOperationsDictionary, [&](const auto& entry) { return entry.second == handle; });
  // From now on the source may be another sound's, which this handle must not be able to stop.
  handle->audioSource = nullptr;
}

void Cantorel::StartPlayRoutine(const SoundHandle& handle) {
  // Such an entry is that of a source that was destroyed while it played.
  std::erase_if(soundRoutinesDictionary, [](const auto& entry) { return !entry.second.Running(); });
  const RoutineHandle routine = StartRoutine(PlayAudio(handle));
  // A routine that is already over at this point is not entered.
  if (routine.Running()) soundRoutinesDictionary.try_emplace(handle->audioSource.Get(), routine);
}

void Cantorel::StopPlayRoutine(const Ref<AudioSource>& source) {
  // The entry leaves the table before its routine is stopped. A source without an entry is
  // ignored.
  if (const auto entry = soundRoutinesDictionary.extract(source.Get())) entry.mapped().Stop();
}

// The handle is taken by value, so that the routine keeps the operation alive while it is
// suspended.
Routine Cantorel::PlayAudio(SoundHandle handle) {
  handle->Start();
  if (!handle->audioSource) co_return LogWrapper::Warning("We couldn't find a ready audioSource");
  if (handle->audioSource->IsPlaying() && !handle->isActive) {
    handle->audioSource = GetAvailableSource(SoundType::Default);
  }
  const CantorelSettings& defaults = SettingsOrDefaults();
  SoundPlayback playback(handle, handle->audioSource, defaults.defaultRandomRangeForPitch,
                         defaults.defaultFadeDuration);
  co_await playback.Run();
  // A sound with a special loop is not finished here, so it stays tracked and keeps its source.
  if (!handle->hasSpecialLoop) Finish(handle);
}

void Cantorel::Finish(const SoundHandle& handle) {
  // The source is given back while the handle still refers to it, as Untrack clears that
  // reference. The flags are set before the callback, which therefore sees a completed sound.
  Reclaim(handle->audioSource);
  handle->isActive = false;
  handle->isCompleted = true;
  if (handle->notifyEvents) Guarded(handle->onComplete.Owner(), handle->onComplete);
  // A temporary operation keeps its table entries and its source reference.
  if (handle->isTemporaryOperation) return;

  const SoundHandle related = handle->RelatedOperation();
  // A related sound that has not started is cancelled along with this one. One that has started or
  // is playing is left alone.
  if (related && !related->isPlaying && !related->isStarted) {
    // This must come before Untrack, which erases the routine's entry and clears the source needed
    // to find it.
    StopPlayRoutine(related->audioSource);
    Untrack(related);
  }
  Untrack(handle);
}

}  // namespace morvane::sdk
