/*
 * Decides what follows when the timeline on the same object stops. Start hooks the director's
 * stop, and OnTimelineStopped then leaves things as they are, brings back the controller's
 * previous timeline, or hides this object and plays another from its beginning. The events run
 * beside that, either straight from Start or at the stop.
 */
#include "game/level_play/timelines/timeline_ending_control.h"

#include "game/level_play/timelines/timelines_controller.h"

namespace morvane::game {

void TimelineEndingControl::Describe(Fields& fields) {
  // PassAnotherTimelineWithStateControl needs no timelineToPass from the content, since it fills
  // that field itself from timelineList.
  fields.Optional("actionToDo", actionToDo).Check([this] {
    return actionToDo == TimelineEndingActions::PassAnotherTimeline && !timelineToPass
               ? "there is no timelineToPass"
               : "";
  });
  fields.Optional("timelineToPass", timelineToPass);
  fields.Optional("timelineList", timelineList);
  fields.Optional("isThereAnyEventToDo", isThereAnyEventToDo);
  fields.Optional("eventTiming", eventTiming);
  fields.Optional("doThisEvents", doThisEvents);
}

void TimelineEndingControl::Start() {
  const Ref<PlayableDirector> director = Self().Get<PlayableDirector>();
  director->stopped.Add(this, &TimelineEndingControl::OnTimelineStopped);

  // The events are all that this action does, so the content need not set the flag as well.
  if (actionToDo == TimelineEndingActions::OnlyDoSomeEvents) isThereAnyEventToDo = true;
  if (!isThereAnyEventToDo) return;
  if (eventTiming == EventsTiming::AtTheEndOfTimeline) {
    director->stopped.Add(this, &TimelineEndingControl::DoEvents);
  } else {
    DoEvents();
  }
}

void TimelineEndingControl::OnTimelineStopped() {
  using enum TimelineEndingActions;
  switch (actionToDo) {
    case OnlyDoSomeEvents: return;
    // The `this->` is needed: `using enum` brings in enumerators with the same names as the
    // methods, which would hide them.
    case ReturnPreviousTimeline: return this->ReturnPreviousTimeline();
    case PassAnotherTimeline: return this->PassAnotherTimeline();
    case PassAnotherTimelineWithStateControl: return this->PassAnotherTimelineWithStateControl();
  }
}

void TimelineEndingControl::ReturnPreviousTimeline() {
  TimelinesController::Instance()->previousTimeline->SetActive(true);
  Self().SetActive(false);
}

// This one goes first, so that what it gives back does not undo what the next one holds back.
void TimelineEndingControl::PassAnotherTimeline() {
  Self().SetActive(false);
  timelineToPass->Self().SetActive(true);
  timelineToPass->Rewind();
  timelineToPass->Play();
}

void TimelineEndingControl::PassAnotherTimelineWithStateControl() {
  const Ref<SceneObject> previous = TimelinesController::Instance()->previousTimeline;
  for (const auto& [key, value] : timelineList.pairs) {
    // Names are compared, not references, so the key may be another object of the same name. When
    // no key matches, nothing is passed on and this object stays on show.
    if (key->Self().Name() != previous->Name()) continue;
    timelineToPass = value;
    PassAnotherTimeline();
  }
}

}  // namespace morvane::game
