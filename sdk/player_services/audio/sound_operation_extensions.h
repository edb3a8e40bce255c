#pragma once

#include "sdk/player_services/audio/sound_operation.h"

namespace morvane::sdk {

// What can be done to a sound through its handle. Each gives the handle back, so that calls can be nested,
// and accepts a null one. What is set in the frame in which a sound was played applies from its very start.
class SoundOperationExtensions {
 public:
  // `time` is a time in the clip.
  static SoundHandle SetFadeOutTime(SoundHandle handle, float time);
  static SoundHandle SetFadeIn(SoundHandle handle, float seconds);
  static SoundHandle SetDelay(SoundHandle handle, float seconds);
  // A range of (0, 0) leaves the handle's own as it is.
  static SoundHandle SetRandomPitch(SoundHandle handle, bool randomPitch, Vec2 range = {0, 0});
  static SoundHandle SetSpecialLoop(SoundHandle handle, int loopCount, Vec2 startAndEnd,
                                    Callback<> onLoopPointReached = nullptr);
  static SoundHandle SetLoop(SoundHandle handle, int count);
  static SoundHandle OnComplete(SoundHandle handle, Callback<> callback);
  static SoundHandle OnLoopPointReached(SoundHandle handle, Callback<> callback);
  static SoundHandle StartAt(SoundHandle handle, float seconds);
  static SoundHandle Start(SoundHandle handle);
  // Also completes the related handle.
  static SoundHandle Complete(SoundHandle handle);
  // Gives null, for the caller to keep in place of the handle.
  static SoundHandle Stop(SoundHandle handle, bool notify = true);
  // A handle needs no releasing: it goes with its last holder.
  static void Destroy(const SoundHandle& /*handle*/) {}
};

}  // namespace morvane::sdk
