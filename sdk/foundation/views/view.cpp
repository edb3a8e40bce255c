/*
 * Keeps the state of a view and leaves the transition to the derived class. A command sets the
 * flags, updates the bindings and calls its Initiate method; the transition reports back through
 * OnOpenComplete or OnCloseComplete. `isOpen` changes on completion or reset, so a view that is
 * closing still counts as open.
 */
#include "sdk/foundation/views/view.h"

namespace morvane::sdk {

void View::Describe(Fields& fields) {
  fields.Optional("resetBeforeOpenCall", resetBeforeOpenCall);
  fields.Optional("keepBindingsOnWhenClosed", keepBindingsOnWhenClosed);
  fields.Method("Open", this, &View::Open);
  fields.Method("Close", this, &View::Close);
  fields.Method("ResetView", this, &View::ResetView);
}

void View::Open() {
  // ResetView clears `isOpening`, so with this option a repeated Open starts over instead of
  // returning below.
  if (resetBeforeOpenCall) ResetView();
  if (isOpening) return;
  // The flags are set before InitiateOpen, because a view such as EmptyView completes inside that
  // call.
  isOpening = true;
  isClosing = false;
  SetBound(true);
  OnOpenCommandGiven();
  InitiateOpen();
}

void View::Close() {
  if (isClosing) return;
  isOpening = false;
  isClosing = true;
  SetBound(false);
  OnCloseCommandGiven();
  InitiateClose();
}

void View::ResetView() {
  isOpen = isOpening = isClosing = false;
  SetBound(false);
  OnResetCommandGiven();
  InitiateReset();
}

void View::SetBound(bool bound) {
  if (keepBindingsOnWhenClosed || bound == isBound) return;
  // This is set first, since OnBindingUpdate reads it to choose between adding and removing
  // handlers.
  isBound = bound;
  OnBindingUpdate();
}

void View::OnBindingUpdate() {
  isBound ? AddHandlers() : RemoveHandlers();
}

void View::OnOpenComplete() {
  // The flag is cleared before the event is raised, so a second report of the same transition does
  // nothing.
  if (!std::exchange(isOpening, false)) return;
  isOpen = true;
  OnOpenEnd.Raise();
}

void View::OnCloseComplete() {
  if (!std::exchange(isClosing, false)) return;
  isOpen = false;
  OnCloseEnd.Raise();
}

}  // namespace morvane::sdk
