/*
 * Moves the open amount from frame to frame in a routine and ends each transition in Finish. Open
 * and close commands put the blockers up, raise their event and call Begin, which replaces the
 * routine that was running.
 */
#include "sdk/foundation/views/lerp_view.h"

#include "engine/core/time.h"

namespace morvane::sdk {

void LerpView::Describe(Fields& fields) {
  BaseView::Describe(fields);
  fields.Optional("duration", duration).Check([this] { return duration < 0 ? "cannot be negative" : ""; });
}

void LerpView::SetOpen(float lerp) {
  currentOpenAmount = lerp;
  Show(Evaluate(lerp));
}

void LerpView::InitiateOpen() {
  SetLocks(true);
  SetContentEnabled(true);
  OnOpenBegin.Raise();
  // A handler of the event may have closed or reset the view. Starting anyway would stop the
  // transition that now counts.
  if (IsOpening()) Begin(true);
}

void LerpView::InitiateClose() {
  SetLocks(true);
  OnCloseBegin.Raise();
  if (IsClosing()) Begin(false);
}

void LerpView::InitiateReset() {
  // Nothing else would take down the blockers of the transition that this cuts short.
  if (transition.Running()) SetLocks(false);
  transition.Stop();
  SetOpen(0);
}

void LerpView::Begin(bool opening) {
  transition.Stop();
  if (!Self().ActiveInHierarchy()) return Finish(opening);
  transition = StartRoutine(Transition(opening));
}

// Each amount is shown one frame after it was worked out.
Routine LerpView::Transition(bool opening) {
  // With a duration of 0.5 and frames of 0.125 seconds, opening from 0 sets 0, 0.25, 0.5 and 0.75,
  // and Finish sets 1. Closing from 0.5 starts at 0.25 seconds and so takes half the duration. A
  // duration of 0 ends the loop after one pass.
  float lerp = currentOpenAmount;
  float seconds = lerp * duration;
  do {
    co_await NextFrame();
    SetOpen(lerp);
    seconds += opening ? Time::UnscaledDelta() : -Time::UnscaledDelta();
    lerp = seconds / duration;
  } while (opening ? lerp < 1 : lerp > 0);
  Finish(opening);
}

void LerpView::Finish(bool opened) {
  SetLocks(false);
  SetContentEnabled(opened);
  SetOpen(opened ? 1 : 0);
  // This comes last, because its event may lead to a new command, whose blockers and content state
  // must not be overwritten.
  opened ? OnOpenComplete() : OnCloseComplete();
}

void LerpView::SetLocks(bool locked) {
  SetInputLock(locked);
  SetBgLock(locked);
}

}  // namespace morvane::sdk
