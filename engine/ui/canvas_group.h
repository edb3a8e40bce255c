#pragma once

#include "engine/scene/tinted.h"
#include "engine/ui/ui_element.h"

namespace morvane {

// Fades, disables or lets touches through all that is on its object and below it.
class CanvasGroup final : public UiElement, public ITinted {
 public:
  void Describe(Fields& fields) override;

  Color GetColor() const override { return color; }
  void SetColor(Color value) override { color = value; }

  bool interactable = true;
  // A group that has faded away lets touches through whatever this says.
  bool blocksTouches = true;

 private:
  void Affect(UiState& state) const override;

  Color color = kWhite;
};

// Keeps touches on its object's rectangle from what is behind it, without being seen.
class Blocker final : public UiElement {
 private:
  bool Catches(Vec2 point) const override { return Area().Contains(point); }
};

// Shows of its object and all below it only what lies in its rectangle.
class Clipper : public UiElement {
 private:
  void Affect(UiState& state) const override;
};

}  // namespace morvane
