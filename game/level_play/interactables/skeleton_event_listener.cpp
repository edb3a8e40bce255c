/*
 * Turns the named events of a skeleton's animations into sounds, effects and changes to scene
 * objects. The base class finds the skeleton, subscribes while enabled and passes each event's
 * name to OnEvent, where the subclasses compare it with the name they wait for. The general
 * listener then picks its action from a data asset, and asks for its sound in the same call. The
 * action and the sound have separate delays, both counted from the event.
 */
#include "game/level_play/interactables/skeleton_event_listener.h"

#include "engine/graphics/particle_system.h"
#include "game/level_play/interactables/actions.h"
#include "game/level_play/runtime/level_manager.h"
#include "game/level_play/sound/sound_manager.h"

namespace morvane::game {

void EventDataAction::Describe(Fields& fields) {
  fields.Required("eventActionType", eventActionType);
  fields.Required("eventName", eventName);
  fields.Optional("effectTemplate", effectTemplate);
}

void SkeletonListener::OnEnable() {
  // Storing the result means that OnDisable unsubscribes from the very skeleton that was
  // subscribed to here, even if it was found on this object.
  targetSkelAnim = FindSkeleton();
  if (!targetSkelAnim) {
    Log::Error("The skeleton animation is missing on {}", Self().Name());
    return;
  }
  // The handler is registered under this object, which is the key that RemoveAll uses later.
  targetSkelAnim->State().onEvent.Add(
      this, [this](const TrackEntry&, const EventDefinition& event) { OnEvent(event.name); });
}

void SkeletonListener::OnDisable() {
  if (targetSkelAnim) targetSkelAnim->State().onEvent.RemoveAll(this);
}

// An empty string means that the event can be waited for.
std::string SkeletonListener::CheckEvent(const std::string& name) const {
  if (!FindSkeleton()) return "there is no skeleton to listen to";
  return FindSkeleton()->HasEvent(name) ? "" : fmt::format("the skeleton has no event \"{}\"", name);
}

void SkeletonEventListener::Describe(Fields& fields) {
  SkeletonListener::Describe(fields);
  fields.Required("eventDataAction", eventDataAction).Check([this] {
    // Without an asset there is no name to check, so this check has no complaint of its own.
    return eventDataAction ? CheckEvent(eventDataAction->eventName) : "";
  });
  fields.Optional("eventDelay", eventDelay);
  fields.Optional("imageToEnableOnEvent", imageToEnableOnEvent);
  fields.Optional("particleToBeEnabled", particleToBeEnabled);
  fields.Optional("eventActionGO", eventActionGO);
  fields.Optional("soundClipToTrigger", soundClipToTrigger);
  fields.Optional("delayForSoundClip", delayForSoundClip);
}

void SkeletonEventListener::OnEnable() {
  LevelManager::OnDeletingPrevLevel.Add(this, &SkeletonEventListener::OnPreviousLevelDeleting);
  // The base call does the subscribing to the skeleton. An override without it would hear no
  // events.
  SkeletonListener::OnEnable();
}

void SkeletonEventListener::OnDisable() {
  LevelManager::OnDeletingPrevLevel.RemoveAll(this);
  SkeletonListener::OnDisable();
}

void SkeletonEventListener::OnEvent(const std::string& name) {
  if (name != eventDataAction->eventName) return;
  switch (eventDataAction->eventActionType) {
    case SkeletonEventActionTypes::ParticleSpawn:
      StartRoutine(AfterDelay(&SkeletonEventListener::SpawnEffect));
      break;
    case SkeletonEventActionTypes::EnableImage:
      StartRoutine(AfterDelay(&SkeletonEventListener::ToggleImage));
      break;
    case SkeletonEventActionTypes::EnablePartcile:
      StartRoutine(AfterDelay(&SkeletonEventListener::RestartParticles));
      break;
    case SkeletonEventActionTypes::ActivateAction:
      // Runs at once: eventDelay applies to the three routines above, not to this case.
      if (const auto action = eventActionGO ? eventActionGO->Get<IEventAction>() : nullptr)
        action->Activate();
      break;
    case SkeletonEventActionTypes::Move:
    case SkeletonEventActionTypes::Scale:
    case SkeletonEventActionTypes::PlaySound: break;
  }
  // Reached by each action type once the name matches. With an eventDelay of 0.5 and a
  // delayForSoundClip of 0.2, the sound is requested with a delay of 0.2 while the action waits
  // for 0.5.
  SoundManager::Instance()->PlaySoundAction(1, delayForSoundClip, soundClipToTrigger);
}

// Takes the action as a member pointer, so that the three delayed actions share one wait.
Routine SkeletonEventListener::AfterDelay(void (SkeletonEventListener::*action)()) {
  co_await Seconds(eventDelay);
  (this->*action)();
}

void SkeletonEventListener::SpawnEffect() {
  createdEffect = eventDataAction->effectTemplate.Instantiate(&LevelManager::CurrentLevel()->Self());
  // Keeps x and y but lowers z by 0.1: a listener at (2, 1, 0) puts its effect at (2, 1, -0.1).
  createdEffect->SetPosition(Self().Position() - Vec3(0, 0, 0.1f));
  createdEffect->SetActive(true);
}

void SkeletonEventListener::ToggleImage() {
  // Reads the object's own flag, so an inactive parent does not affect which way it flips.
  if (imageToEnableOnEvent) imageToEnableOnEvent->SetActive(!imageToEnableOnEvent->ActiveSelf());
}

void SkeletonEventListener::RestartParticles() {
  if (!particleToBeEnabled) return;
  particleToBeEnabled->SetActive(true);
  if (const auto particles = particleToBeEnabled->Get<ParticleSystem>()) {
    // Stopping first means that Play also meets a stopped system when the particles were running
    // already.
    particles->Stop();
    particles->Play();
  }
}

void SkeletonEventListener::OnPreviousLevelDeleting() {
  if (createdEffect) createdEffect->Destroy();
}

void SkeletonZoravSFXListener::Describe(Fields& fields) {
  SkeletonListener::Describe(fields);
  fields.Optional("eventDelay", eventDelay);
  fields.Optional("soundClipToTrigger", soundClipToTrigger);
}

void SkeletonZoravSFXListener::OnEvent(const std::string& name) {
  // The sound manager is given the delay, so no routine is needed here.
  if (name == "sfx_zorav") SoundManager::Instance()->PlaySoundAction(1, eventDelay, soundClipToTrigger);
}

}  // namespace morvane::game
