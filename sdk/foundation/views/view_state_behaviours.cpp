/*
 * Passes the start and end of an animator state on to the view found at or above the animator.
 */
#include "sdk/foundation/views/view_state_behaviours.h"

#include "engine/scene/scene_object.h"

namespace morvane::sdk {

void ViewStateBehaviour::OnStateEnter(Animator& animator) {
  attachedView = animator.Self().GetInParents<IAnimatedView>();
  // Without a view the state counts as complete from the start.
  isComplete = !attachedView;
  if (attachedView) std::invoke(started, *attachedView);
}

void ViewStateBehaviour::OnStateUpdate(Animator&, float normalizedTime) {
  if (normalizedTime >= 1) Complete();
}

void ViewStateBehaviour::Complete() {
  // OnStateUpdate comes here on each update past the first pass, and the exit does so again. The
  // exchange lets one call per entry through.
  if (!std::exchange(isComplete, true) && attachedView) std::invoke(ended, *attachedView);
}

}  // namespace morvane::sdk
