#pragma once

#include "engine/ui/control.h"
#include "engine/ui/ui_event.h"

namespace morvane {

// A control that reports its clicks.
class Button final : public Control {
 public:
  void Describe(Fields& fields) override;

  UiEvent<> onClick;

 private:
  void OnClick() override { onClick.Raise(); }
};

}  // namespace morvane
