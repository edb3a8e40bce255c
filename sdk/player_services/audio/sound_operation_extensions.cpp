/*
 * Adjusts and ends sounds by writing to the shared SoundOperation, which the playback routine
 * reads as it runs. Most changes are plain fields that take effect when playback next looks at
 * them. Delays, and fade-outs of a sound that already plays, are also passed to the Cantorel
 * player. Stop builds on Complete, which sets the flag that ends playback.
 */
#include "sdk/player_services/audio/sound_operation_extensions.h"

#include "sdk/player_services/audio/cantorel.h"
#include "sdk/player_services/audio/log_wrapper.h"

namespace morvane::sdk {
namespace {

constexpr float kSmallestSquaredRange = 9.9999994e-11f;

}  // namespace

// Before the sound plays, storing the time is enough, since the playback passes check it
// themselves.
SoundHandle SoundOperationExtensions::SetFadeOutTime(SoundHandle handle, float time) {
  if (!handle) return nullptr;
  handle->fadeOutAt = time;
  if (handle->isPlaying) Cantorel::Instance()->FadeOut(handle);
  return handle;
}

SoundHandle SoundOperationExtensions::SetFadeIn(SoundHandle handle, float seconds) {
  if (handle) handle->fadeIn = seconds;
  return handle;
}

SoundHandle SoundOperationExtensions::SetDelay(SoundHandle handle, float seconds) {
  if (!handle) return nullptr;
  handle->delayTime = seconds;
  Cantorel::Instance()->SetDelayed(handle);
  return handle;
}

SoundHandle SoundOperationExtensions::SetRandomPitch(SoundHandle handle, bool randomPitch, Vec2 range) {
  if (!handle) return nullptr;
  handle->randomPitch = randomPitch;
  // The squared length is compared: (0.9, 1.1) gives 2.02 and is taken, while (0, 0) gives 0 and
  // is ignored.
  if (glm::dot(range, range) >= kSmallestSquaredRange) handle->randomRange = range;
  return handle;
}

// A count of 3 with (2, 6) plays the stretch from 2 s to 6 s three times. Without a callback, one
// set earlier stays.
SoundHandle SoundOperationExtensions::SetSpecialLoop(SoundHandle handle, int loopCount, Vec2 startAndEnd,
                                                     Callback<> onLoopPointReached) {
  if (!handle) return nullptr;
  handle->loop = loopCount;
  handle->hasSpecialLoop = true;
  handle->startAt = startAndEnd.x;
  handle->loopAt = startAndEnd.y;
  if (onLoopPointReached) handle->SetLoopPointReachedAction(std::move(onLoopPointReached));
  return handle;
}

SoundHandle SoundOperationExtensions::SetLoop(SoundHandle handle, int count) {
  if (handle) handle->loop = count;
  return handle;
}

SoundHandle SoundOperationExtensions::OnComplete(SoundHandle handle, Callback<> callback) {
  if (handle) handle->SetCompleteAction(std::move(callback));
  return handle;
}

SoundHandle SoundOperationExtensions::OnLoopPointReached(SoundHandle handle, Callback<> callback) {
  if (handle) handle->SetLoopPointReachedAction(std::move(callback));
  return handle;
}

SoundHandle SoundOperationExtensions::StartAt(SoundHandle handle, float seconds) {
  if (handle) handle->time = handle->startAt = seconds;
  return handle;
}

SoundHandle SoundOperationExtensions::Start(SoundHandle handle) {
  if (handle) handle->time = handle->startAt;
  return handle;
}

// Does not stop the source itself; playback ends when it next sees the flag.
SoundHandle SoundOperationExtensions::Complete(SoundHandle handle) {
  if (!handle) return nullptr;
  handle->isCompleted = true;
  if (handle->audioSource && handle->audioSource->clip) handle->time = handle->audioSource->clip.Length();
  if (const SoundHandle related = handle->RelatedOperation()) related->isCompleted = true;
  return handle;
}

SoundHandle SoundOperationExtensions::Stop(SoundHandle handle, bool notify) {
  if (!handle) {
    LogWrapper::Warning("This sound operation handle is invalid, that is completed and destroyed");
    return nullptr;
  }
  if (handle->audioSource) handle->audioSource->Stop();
  // Set before completion, so that the choice is in place once the sound counts as completed.
  handle->notifyEvents = notify;
  Complete(handle);
  // The related sound must be fetched before the link is released, or its source would play on.
  const SoundHandle related = handle->RelatedOperation();
  if (related && related->audioSource) related->audioSource->Stop();
  handle->ReleaseRelatedOperation();
  return nullptr;
}

}  // namespace morvane::sdk
