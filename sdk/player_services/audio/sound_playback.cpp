/*
 * Drives one sound through nested coroutines that share the handle, the source and a few counters.
 * Run sets pitch and volume, awaits FirstStart, then makes one Pass after another, which fades,
 * advances the time and acts on the end point. Completion is a flag on the handle that others can
 * set during any wait, so Over is tested again after waits. Once it holds, the routines return and
 * Run ends.
 */
#include "sdk/player_services/audio/sound_playback.h"

#include "engine/core/guard.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "sdk/player_services/audio/sound_operation_extensions.h"

namespace morvane::sdk {
namespace {

// Of what is left of a clip that is too short for a whole fade-out.
constexpr float kShortFadeShare = 0.4f;

}  // namespace

SoundPlayback::SoundPlayback(SoundHandle sound, Ref<AudioSource> source, Vec2 defaultPitchRange,
                             float fadeOutDuration)
    : sound(std::move(sound)),
      source(std::move(source)),
      defaultPitchRange(defaultPitchRange),
      fadeOutDuration(fadeOutDuration),
      startFrame(Time::FrameCount()) {}

Routine SoundPlayback::Run() {
  source->pitch = 1;
  source->volume = sound->volume;
  while (!Over()) {
    if (!sound->isPaused && source->clip) {
      if (!sound->isPlaying) co_await FirstStart();
      if (!Over() && source->clip) co_await Pass();
    }
    co_await EndOfFrame();
  }
}

// With a start at 2 s and 3 s elapsed, the sound stands at 5 s.
void SoundPlayback::CountFrame() {
  elapsed += Time::Delta();
  sound->time = elapsed + sound->startAt;
}

Routine SoundPlayback::FirstStart() {
  // The caller has the rest of this frame to adjust the handle.
  if (Time::FrameCount() == startFrame) co_await EndOfFrame();
  if (Over()) co_return;

  // Set ahead of the delay, so a sound still waiting out its delay already counts as playing.
  sound->isPlaying = true;
  if (sound->randomPitch) {
    // An end at 0 counts as unset: (0, 1.2) falls back to the default range, (0.9, 1.1) is used.
    const bool hasOwnRange = sound->randomRange.x != 0 && sound->randomRange.y != 0;
    const Vec2 range = hasOwnRange ? sound->randomRange : defaultPitchRange;
    source->pitch = Random::Range(range.x, range.y);
  }
  if (sound->delayTime > 0) co_await Seconds(sound->delayTime);
  if (Over()) co_return;

  source->SetPosition(sound->startAt);
  sound->time = source->Position();
  source->Play();
  if (sound->isPaused) source->Pause();
}

Routine SoundPlayback::Pass() {
  const bool forever = sound->loop == SoundOperation::kLoopForever;
  // Until LoopOrEnd first restarts the clip, the count is read anew in each pass, so a late
  // SetLoop still counts. After that the countdown must not be overwritten.
  if (!loopStarted) {
    loopsLeft = sound->loop;
    if ((sound->loop > 0 || forever) && !sound->hasSpecialLoop) source->loop = true;
  }

  co_await FadeInStep();
  if (!Over() && sound->fadeOutAt > 0) co_await FadeOutRoutine();
  if (sound->isPaused) {
    co_await EndOfFrame();
  } else if (!Over()) {
    CountFrame();
  }
  if (Over()) co_return;

  const float endPoint = sound->hasSpecialLoop ? sound->loopAt : source->clip.Length();
  if (sound->time < endPoint) co_return;
  if (forever) {
    co_await LoopForever();
  } else {
    LoopOrEnd();
  }
}

// A step takes a frame of its own, beside that of its pass.
Routine SoundPlayback::FadeInStep() {
  if (!fadeInStarted && sound->fadeIn > 0 && sound->time <= sound->fadeIn) {
    fadeInStarted = true;
    fadeInLeft = sound->fadeIn;
    source->volume = 0;
  }
  if (fadeInLeft <= 0 || source->volume >= sound->volume) co_return;
  source->volume += Time::Delta() / sound->fadeIn;
  fadeInLeft -= Time::Delta();
  co_await EndOfFrame();
}

Routine SoundPlayback::FadeOutRoutine() {
  elapsed = sound->time - sound->startAt;
  if (source->clip && sound->fadeOutAt <= source->clip.Length() - sound->time) {
    for (float delay = sound->fadeOutAt - sound->time; delay > 0 && !Over() && source->clip;) {
      if (sound->isPaused) co_await EndOfFrame();
      delay -= Time::Delta();
      CountFrame();
      co_await EndOfFrame();
    }
  }

  if (!Over() && source->clip) {
    const float remaining = source->clip.Length() - (elapsed + sound->startAt);
    // With 2 s left and a usual fade of 3 s, the fade lasts 2 * 0.4 = 0.8 s. With nothing left it
    // is 0, so the loop is skipped and the sound stops at once.
    const float duration = fadeOutDuration > remaining ? remaining * kShortFadeShare : fadeOutDuration;
    for (float left = duration; left > 0 && !Over() && source->volume > 0;) {
      source->volume -= Time::Delta() / duration;
      left -= Time::Delta();
      CountFrame();
      co_await EndOfFrame();
    }
    // A sound that was stopped meanwhile keeps its own say on whether to notify.
    if (!Over()) {
      source->volume = 0;
      SoundOperationExtensions::Stop(sound, true);
    }
  }
  sound->fadeOutAt = 0;
}

Routine SoundPlayback::LoopForever() {
  // A source that loops by itself and still plays is left alone. A special loop does not turn that
  // on, so it is moved back to its start here.
  if (!source->loop || !source->IsPlaying()) {
    source->SetPosition(sound->startAt);
    source->Play();
  }
  sound->time = source->Position();
  elapsed = 0;
  Guarded(sound->onLoopPointReached.Owner(), sound->onLoopPointReached);
  co_await EndOfFrame();
}

void SoundPlayback::LoopOrEnd() {
  // A count of 3 drops to 2, then 1, and ends at the third end point. Counts of 0 and 1 end at the
  // first.
  if (loopsLeft < 2 || !source->clip) {
    source->Stop();
    sound->isCompleted = true;
    return;
  }
  loopStarted = true;
  --loopsLeft;
  elapsed = 0;
  sound->time = sound->startAt;
  source->SetPosition(sound->startAt);
  source->volume = sound->volume;
  if (!source->IsPlaying()) source->Play();
  if (sound->isPaused) source->Pause();
  Guarded(sound->onLoopPointReached.Owner(), sound->onLoopPointReached);
}

}  // namespace morvane::sdk
