#pragma once

#include <string>
#include <vector>

#include "engine/animation/skeleton/skeleton.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/scene_object.h"
#include "game/level_play/sound/sound_loop.h"

namespace morvane::game {

class InteractiveTrap;

// How a target plays an animation. The defaults make one intermediate step.
struct PlayOptions {
  // A `loopTime` that never ends and never calls back.
  static constexpr int kAsNewIdle = -1;

  bool isMainLayer = true;
  int loopTime = 1;
  bool completeLevelAfter = false;
  Callback<> onAnimCompleteAction = nullptr;  // When the last play ends, unless another call comes first.
  bool isTipGivenForCurrentLevel = true;      // What a final blow leaves in the HUD's flag.
};

// Whoever or whatever items are used on. Its last animation wins the level.
class InteractiveTarget final : public Component {
 public:
  static constexpr int kMainTrack = 0;
  static constexpr int kSideTrack = 1;

  void Describe(Fields& fields) override;

  // For content checks. A target without a skeleton takes any name.
  bool HasAnimation(std::string_view name) const;

  AnimationState& State() const { return targetSkelanim->State(); }

  // While the completing animation plays, only another final blow is heeded. `steps.h` has the usual calls.
  void PlayAnimationForTarget(const std::string& animName, PlayOptions options);

  void PlaySoundAction();
  void SetObjectsToActivateState(bool shown);
  void CallStopIdleSound() { StopIdleSound(); }

  // Starts watching, afresh, for the moment when this target stands in the level's armed trap.
  void BeginTrapCheck();

  Ref<Skeleton> targetSkelanim;  // By default the one on this object.
  std::string idleAnimName;      // By default "anim01_idle".
  std::string currentlyPlayingAnim;
  bool isOnIdleState = true;
  bool isLastMove = false;

 private:
  void Awake() override;
  void Start() override { BeginTrapCheck(); }
  void OnEnable() override;
  void OnDisable() override;

  Ref<Skeleton> FindSkeleton() const;
  void BeginLastMove(bool isTipGiven);
  void PlayCounted();
  void OnPlayCompleted();
  void ReturnToIdle();
  void CompleteLevel();

  Routine CheckTrap(Ref<InteractiveTrap> trapTargetOnLevel);

  void PlaySounds();
  void StopSounds();
  void StopIdleSound();
  void MuteSettingChanged();

  Ref<SceneObject> bloodEffect;  // Shown when the completing animation ends.
  std::vector<Ref<SceneObject>> objectsToActivateOnInteraction;
  AudioClip idleSound;
  AudioClip ambianceSound;

  int currentLoop = 0;
  int requiredLoop = 0;
  bool isLastAnimPlayingOnMainLayer = true;
  bool isCompleting = false;
  Callback<> onLastPLayedAnimEnd;
  RoutineHandle trapCheckRoutine;
  SoundLoop soundOp;
  SoundLoop ambianceSoundOp;
};

}  // namespace morvane::game
