/*
 * Turns one trigger entry into the end of a level. OnEnable readies the timeline and the collider,
 * Start takes control from the player, and OnTriggerEnter starts the timeline, whose stop collects
 * the souls.
 */
#include "game/level_play/timelines/interactive_trap_for_timeline.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/level_play/hud/hint_controller.h"
#include "game/level_play/interactables/steps.h"
#include "game/level_play/win/soul_collect_manager.h"

namespace morvane::game {

void InteractiveTrapForTimeline::OnEnable() {
  timelineToPlay = Self().Get<PlayableDirector>();
  // Otherwise the timeline could start before the awaited object arrives.
  timelineToPlay->playOnAwake = false;
  trapCollider = Self().Get<BoxCollider>();
  if (const auto body = Self().Get<RigidBody>()) body->bodyType = BodyType::Kinematic;
}

void InteractiveTrapForTimeline::Start() {
  isTrapActivated = true;
  HintController::Instance()->DestroyTutorial();
  LockInput();
}

void InteractiveTrapForTimeline::OnTriggerEnter(Collider& other) {
  if (!waitedObject || other.Self().Name() != waitedObject->Name() || !trapCollider->Enabled()) return;
  // Doubles as the once-only mark: a later entry fails the Enabled test above, so the timeline is
  // not restarted.
  trapCollider->SetEnabled(false);
  timelineToPlay->Restart();
  timelineToPlay->stopped.Add(this, [] { SoulCollectManager::Instance()->CollectSouls(); });
}

}  // namespace morvane::game
