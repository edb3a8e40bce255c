/*
 * Hides the other children when a timeline is announced through ChangeActiveTimeline, and keeps
 * the hidden one as previousTimeline for TimelineEndingControl to go back to.
 */
#include "game/level_play/timelines/timelines_controller.h"

#include "game/level_play/state/event_manager.h"

namespace morvane::game {

void TimelinesController::OnEnable() {
  EventManager::ChangeActiveTimeline.Add(this, &TimelinesController::ActiveTimelineChanged);
  timelineObjects = Self().Children();
  for (const Ref<SceneObject>& child : timelineObjects) {
    // A previousTimeline that is already set is kept.
    if (!previousTimeline && child->ActiveSelf()) previousTimeline = child;
  }
}

void TimelinesController::OnDisable() {
  EventManager::ChangeActiveTimeline.RemoveAll(this);
}

void TimelinesController::ActiveTimelineChanged(const Ref<SceneObject>& timeline) {
  for (const Ref<SceneObject>& child : timelineObjects) {
    if (!child || child == timeline || !child->ActiveSelf()) continue;
    // With several on show, the last one hidden is remembered; with none, the old value stays.
    previousTimeline = child;
    child->SetActive(false);
  }
  timeline->SetActive(true);
}

}  // namespace morvane::game
