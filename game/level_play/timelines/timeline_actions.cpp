/*
 * Carries out an item's move by playing a timeline. Each Activate picks the timeline and hands it
 * to PlayTimeline, which has the old one hidden, starts the new one and runs the events. For the
 * correct piece, the stop of that timeline leads on to CollectSouls; for any other, input and hint
 * come back at once.
 */
#include "game/level_play/timelines/timeline_actions.h"

#include "game/level_play/hud/hint_controller.h"
#include "game/level_play/interactables/steps.h"
#include "game/level_play/state/event_manager.h"
#include "game/level_play/win/soul_collect_manager.h"

namespace morvane::game {

void TimelineActionBase::Describe(Fields& fields) {
  fields.Optional("doThisEvents", doThisEvents);
  fields.Method("DoSomeEvents", this, &TimelineActionBase::DoSomeEvents);
}

void TimelineActionBase::PlayTimeline(PlayableDirector& timeline, const Ref<PlayableDirector>& previous) {
  if (iObject->destroyAfterUse) DisableCurrentRenderer();
  if (iObject->isCorrectPiece) {
    // Input is not reopened below for the correct piece, so it stays locked while the win is on
    // its way.
    LockInput();
    HintController::Instance()->DestroyTutorial();
  }

  if (previous) {
    previous->Self().SetActive(false);
  } else {
    EventManager::ChangeActiveTimeline.Raise(&timeline.Self());
  }
  timeline.Self().SetActive(true);
  timeline.Restart();

  if (iObject->isCorrectPiece) {
    timeline.stopped.Add(this, &TimelineActionBase::OnLastTimelineStopped);
  } else {
    ReopenInput();
    ContinueHint();
    ActionEnded();
  }
  DoSomeEvents();
}

void TimelineActionBase::OnLastTimelineStopped() {
  SoulCollectManager::Instance()->CollectSouls();
  EventManager::OnSpecialLevelLastAnimEnded.Raise();
}

void TimelineAction::Describe(Fields& fields) {
  fields.Required("theTimeline", theTimeline);
  TimelineActionBase::Describe(fields);
}

void TimelineAction::Activate() {
  PlayTimeline(*theTimeline);
}

void TimelineActionWithStateControl::Describe(Fields& fields) {
  fields.Required("timelineList", timelineList);
  TimelineActionBase::Describe(fields);
}

void TimelineActionWithStateControl::Activate() {
  for (const auto& [timelineToDisable, timelineToEnable] : timelineList.pairs) {
    if (!timelineToDisable->Self().ActiveSelf()) continue;
    PlayTimeline(*timelineToEnable, timelineToDisable);
    // One step for each move. With {A: B, B: C} and A on show, B has just been switched on, and
    // going round again would find it active and run on to C.
    return;
  }
  // The events run for a failed move too, though no timeline has started.
  iObject->GetBackToInitialPos();
  DoSomeEvents();
}

}  // namespace morvane::game
