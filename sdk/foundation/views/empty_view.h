#pragma once

#include "sdk/foundation/views/base_view.h"

namespace morvane::sdk {

// A view without a transition: its content is switched on and off at once.
class EmptyView : public BaseView {
 protected:
  void InitiateOpen() override {
    OnOpenBegin.Raise();
    SetContentEnabled(true);
    OnOpenComplete();
  }

  void InitiateClose() override {
    OnCloseBegin.Raise();
    SetContentEnabled(false);
    OnCloseComplete();
  }

  void InitiateReset() override { SetContentEnabled(false); }
};

}  // namespace morvane::sdk
