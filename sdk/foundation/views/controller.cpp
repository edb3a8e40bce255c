/*
 * Switches a controller's object on and off and, when setToUnmountOnClose is set, unmounts it
 * after closing, either directly or at the view's OnCloseEnd.
 */
#include "sdk/foundation/views/controller.h"

#include "sdk/foundation/views/view_extensions.h"

namespace morvane::sdk {

void Controller::Describe(Fields& fields) {
  fields.Optional("SetToUnmountOnClose", setToUnmountOnClose);
  fields.Method("Open", this, &Controller::Open);
  fields.Method("Close", this, &Controller::Close);
}

void Controller::ResetController() {
  Self().SetActive(false);
}

void Controller::Open() {
  Self().SetActive(true);
}

void Controller::Close() {
  Self().SetActive(false);
  if (setToUnmountOnClose) Unmount();
}

void Controller::Awake() {
  // Handlers are added last, so they can rely on what Initialize has prepared.
  Initialize();
  AddHandlers();
}

void Controller::CloseView(View& view) {
  if (setToUnmountOnClose) {
    if (!view.IsOpen()) return Unmount();
    view.OnCloseEnd.Remove(this, &Controller::Unmount);  // A second Close must not unmount twice.
    view.OnCloseEnd.Add(this, &Controller::Unmount);
  }
  // Comes after the subscription, since a view may finish closing within this call.
  view.Close();
}

void Controller::Unmount() {
  ViewExtensions::Unmount(this);
}

}  // namespace morvane::sdk
