#pragma once

#include "engine/ui/control.h"
#include "engine/ui/ui_event.h"

namespace morvane {

// A control that each click switches on or off. It shows one object while on and another while off.
class Toggle final : public Control {
 public:
  void Describe(Fields& fields) override;

  bool IsOn() const { return isOn; }
  // Raises `onValueChanged` if that is a change.
  void SetOn(bool value);
  void SetOnSilently(bool value);

  UiEvent<bool> onValueChanged;

 private:
  void Awake() override { SetOnSilently(isOn); }
  void OnClick() override { SetOn(!isOn); }

  bool isOn = false;
  Ref<SceneObject> whenOn;
  Ref<SceneObject> whenOff;
};

}  // namespace morvane
