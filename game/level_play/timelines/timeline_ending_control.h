#pragma once

#include "engine/scene/event_list.h"
#include "game/level_play/timelines/timeline_map.h"

namespace morvane::game {

enum class TimelineEndingActions {
  OnlyDoSomeEvents,
  ReturnPreviousTimeline,
  PassAnotherTimeline,
  PassAnotherTimelineWithStateControl,  // Looks the previous timeline up in `timelineList`, by its name.
};

enum class EventsTiming { AtTheBeginingOfTimeline, AtTheEndOfTimeline };

// What follows the timeline on the same object.
class TimelineEndingControl final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void Start() override;

  void OnTimelineStopped();
  void ReturnPreviousTimeline();
  void PassAnotherTimeline();
  void PassAnotherTimelineWithStateControl();
  void DoEvents() { doThisEvents.Invoke(); }

  TimelineEndingActions actionToDo = TimelineEndingActions::OnlyDoSomeEvents;
  Ref<PlayableDirector> timelineToPass;
  TimelineMap timelineList;
  bool isThereAnyEventToDo = false;
  EventsTiming eventTiming = EventsTiming::AtTheBeginingOfTimeline;  // Which means its first showing only.
  EventList doThisEvents;
};

}  // namespace morvane::game
