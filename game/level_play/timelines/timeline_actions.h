#pragma once

#include "engine/scene/event_list.h"
#include "game/level_play/interactables/actions.h"
#include "game/level_play/timelines/timeline_map.h"

namespace morvane::game {

// An item whose move is a timeline. The correct piece wins the level when the timeline stops. Any other is
// handed back at once, while its timeline plays.
class TimelineActionBase : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override;
  void DoSomeEvents() { doThisEvents.Invoke(); }

 protected:
  // `previous`, if there is one, is hidden in favour of `timeline`.
  void PlayTimeline(PlayableDirector& timeline, const Ref<PlayableDirector>& previous = nullptr);

 private:
  void OnLastTimelineStopped();

  EventList doThisEvents;  // Once the timeline has been started.
};

// Always plays the same timeline, and has the `TimelinesController` hide the one before it.
class TimelineAction final : public TimelineActionBase {
 public:
  void Describe(Fields& fields) override;
  void Activate() override;

 private:
  Ref<PlayableDirector> theTimeline;
};

// Plays the timeline that belongs to the first of its states that is on show. In none, the item goes home.
class TimelineActionWithStateControl final : public TimelineActionBase {
 public:
  void Describe(Fields& fields) override;
  void Activate() override;

 private:
  TimelineMap timelineList;
};

}  // namespace morvane::game
