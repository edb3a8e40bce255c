#pragma once

#include <string>

#include "engine/animation/skeleton/skeleton.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/template.h"

namespace morvane::game {

// `Move`, `Scale` and `PlaySound` do nothing but the sound that any listener may have.
enum class SkeletonEventActionTypes {
  ParticleSpawn,
  EnableImage,
  Move,
  Scale,
  EnablePartcile,
  ActivateAction,
  PlaySound,
};

// Which event a `SkeletonEventListener` waits for, and what kind of thing it does then.
class EventDataAction final : public Asset {
 public:
  void Describe(Fields& fields) override;

  SkeletonEventActionTypes eventActionType = SkeletonEventActionTypes::ParticleSpawn;
  std::string eventName;
  Template effectTemplate;
};

// Hears the events of one skeleton while it is enabled.
class SkeletonListener : public Component {
 public:
  void Describe(Fields& fields) override { fields.Optional("targetSkelAnim", targetSkelAnim); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

  virtual void OnEvent(const std::string& name) = 0;

  // For a content check: what is wrong with waiting for that event, if anything.
  std::string CheckEvent(const std::string& name) const;

 private:
  Ref<Skeleton> FindSkeleton() const { return targetSkelAnim ? targetSkelAnim : Self().Get<Skeleton>(); }

  Ref<Skeleton> targetSkelAnim;  // By default the one on this object.
};

// Acts on one event of a skeleton's animations.
class SkeletonEventListener final : public SkeletonListener {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnEvent(const std::string& name) override;
  void OnPreviousLevelDeleting();

  Routine AfterDelay(void (SkeletonEventListener::*action)());
  void SpawnEffect();
  void ToggleImage();
  void RestartParticles();

  Ref<EventDataAction> eventDataAction;
  float eventDelay = 0;
  Ref<SceneObject> imageToEnableOnEvent;
  Ref<SceneObject> particleToBeEnabled;
  Ref<SceneObject> eventActionGO;
  AudioClip soundClipToTrigger;
  float delayForSoundClip = 0;

  Ref<SceneObject> createdEffect;
};

// Gives the victim a voice, at the event "sfx_zorav" with which every ending begins.
class SkeletonZoravSFXListener final : public SkeletonListener {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEvent(const std::string& name) override;

  float eventDelay = 0;
  AudioClip soundClipToTrigger;
};

}  // namespace morvane::game
