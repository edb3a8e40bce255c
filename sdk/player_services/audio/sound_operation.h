#pragma once

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/core/callback.h"
#include "engine/core/math.h"

namespace morvane::sdk {

class CantorelGroup;
class CantorelSubGroup;
class SoundOperation;

// Shared by the player and whoever started the sound. Null stands for no sound.
using SoundHandle = std::shared_ptr<SoundOperation>;

// One playing of a clip. `SoundOperationExtensions` changes and stops it. Times are in seconds.
class SoundOperation : public std::enable_shared_from_this<SoundOperation> {
 public:
  static constexpr int kLoopForever = -1;
  static constexpr float kNoFadeOut = -1;

  SoundOperation(int id, Ref<AudioSource> source, float delay, Ref<CantorelGroup> group, Vec2 randomRange,
                 float volume, float fadeOut, bool randomPitch, int loop);
  SoundOperation(int id, Ref<AudioSource> source, float delay, Ref<CantorelSubGroup> subGroup, float volume,
                 float fadeOut, int loop);

  void Start() { isStarted = true; }
  void SetCompleteAction(Callback<> action) { onComplete = std::move(action); }
  void SetLoopPointReachedAction(Callback<> action) { onLoopPointReached = std::move(action); }

  // Pairs this with `other`, which gets special loop points and this one's loop count.
  void SetLoopOperation(const SoundHandle& other, bool temporary);
  SoundHandle RelatedOperation() const { return relatedOperation.lock(); }
  void ReleaseRelatedOperation() { relatedOperation.reset(); }

  int operationID;
  float delayTime;
  float volume;
  // The clip time at which a fade-out starts, and the length of a fade-in. Each counts only above 0.
  float fadeOutAt;
  float fadeIn = 0;
  bool randomPitch = false;
  // How often it plays in all, 0 being once too.
  int loop;
  // Empty again once the player has taken the source back.
  Ref<AudioSource> audioSource;
  // Unless both ends are set, a random pitch comes from the settings' range.
  Vec2 randomRange{0, 0};
  bool isCompleted = false;
  Callback<> onComplete;
  Callback<> onLoopPointReached;
  bool isStarted = false;
  bool isPlaying = false;
  bool isPaused = false;
  float startAt = 0;
  float loopAt = 0;
  float time = 0;
  // Whether completion calls `onComplete`.
  bool notifyEvents = true;
  // Loops between `startAt` and `loopAt`, and keeps its source when it completes.
  bool hasSpecialLoop = false;
  Ref<CantorelGroup> relatedGroup;
  Ref<CantorelSubGroup> subGroup;
  // Stays tracked after it has completed.
  bool isTemporaryOperation = false;
  // Set while it owns a source.
  bool isActive = false;
  float length = 0;

 private:
  // Weak, since the two of a pair point at each other.
  std::weak_ptr<SoundOperation> relatedOperation;
};

// A handle that stands for no sound.
class StubSoundOperation final : public SoundOperation {
 public:
  using SoundOperation::SoundOperation;
};

}  // namespace morvane::sdk
