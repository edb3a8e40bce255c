/*
 * Keeps a switch's state and the two objects that show it in step; `SetOn` adds the event to what
 * `SetOnSilently` does.
 */
#include "engine/ui/toggle.h"

#include "engine/content/fields.h"
#include "engine/scene/scene_object.h"

namespace morvane {

void Toggle::Describe(Fields& fields) {
  Control::Describe(fields);
  fields.Optional("isOn", isOn);
  fields.Optional("whenOn", whenOn);
  fields.Optional("whenOff", whenOff);
  fields.Optional("onValueChanged", onValueChanged);
}

void Toggle::SetOn(bool value) {
  // Listeners may therefore set the same value again without raising the event endlessly.
  if (value == isOn) return;
  SetOnSilently(value);
  onValueChanged.Raise(value);
}

void Toggle::SetOnSilently(bool value) {
  isOn = value;
  if (whenOn) whenOn->SetActive(isOn);
  if (whenOff) whenOff->SetActive(!isOn);
}

}  // namespace morvane
