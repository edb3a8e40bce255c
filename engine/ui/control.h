#pragma once

#include <optional>

#include "engine/ui/ui_element.h"

namespace morvane {

// Something that is clicked: pressed and released without the finger having left it or scrolled. It takes the
// touches on its own area and on all that catches them below it. While pressed it looks smaller and darker,
// which leaves its object's place and scale to others.
class Control : public UiElement {
 public:
  void Describe(Fields& fields) override;

  // Its object's rectangle or, if that has no size, its object's picture.
  Rect Area() const override;

  // A point of the screen where a tap would click it now. None while it is off, not interactable, off the
  // screen, scrolled away or covered.
  std::optional<Vec2> PressPoint() const;
  bool CanBePressed() const { return PressPoint().has_value(); }
  bool IsHeld() const { return held; }

  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }

 protected:
  virtual void OnClick() = 0;
  void OnDisable() override;

 private:
  void Affect(UiState& state) const override;
  bool Catches(Vec2 point) const override { return Area().Contains(point); }
  bool TakesPresses() const override { return true; }
  void OnPressBegan(Vec2 position) override;
  void OnPressMoved(Vec2 position, bool over) override;
  void OnPressEnded(Vec2 position, bool over) override;

  bool interactable = true;
  float pressedScale = 0.93f;
  Color pressedTint{0.9f, 0.87f, 0.9f, 1};
  Color disabledTint{0.7f, 0.66f, 0.72f, 1};

  // How far the look has gone from resting (0) to pressed (1) by this frame. It moves at its pace towards
  // where `held` says, and needs no call in each frame to do so.
  float Depth() const;
  float DepthAt(double unscaledTime) const;
  void SetHeld(bool value);

  bool held = false;
  // The depth at the unscaled time at which `held` last changed.
  float depthAtChange = 0;
  double changedAt = 0;
};

}  // namespace morvane
