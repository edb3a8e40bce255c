#pragma once

#include <string>

#include "engine/animation/animator/animator.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"

namespace morvane::sdk {

// Sends the player to the store. For a forced update it has that one button and never closes.
class UpdateRequiredPopup : public Component {
 public:
  // Raised as it starts to close.
  static inline StaticEvent<> Closed;

  void Describe(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  virtual void OnUpdateClick();
  virtual void OnSkipVersionButton();
  virtual Routine CloseRoutine();
  virtual void RaiseCloseEvent() { Closed.Raise(); }

 private:
  void OnBackKey(const std::string& activeUi);

  Ref<Animator> animator;
  Ref<Button> updateButton;
  Ref<Button> skipVersionButton;
  Ref<Button> updateSoftButton;
  bool forceUpdate = false;
  bool closing = false;
};

}  // namespace morvane::sdk
