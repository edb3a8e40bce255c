#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace morvane {

class DrawList;

// What holds for an object of a canvas, given all that is above it.
struct UiState {
  // For drawing only: a control's pressed look changes it without moving anything.
  Mat4 worldToScreen{1};
  // In screen pixels. Nothing is drawn or touched outside it.
  Rect clip;
  Color tint = kWhite;
  bool interactable = true;
  bool catchesTouches = true;
};

// A component that takes part in the canvas above it. Its own coordinates are in canvas units.
class UiElement : public Component {
 public:
  // The room it takes: its object's rectangle, unless it knows better.
  virtual Rect Area() const;
  // The upright rectangle around `Area`, in screen pixels.
  Rect ScreenArea() const { return ScreenAreaOf(Area()); }
  // The same for any rectangle in its own coordinates.
  Rect ScreenAreaOf(const Rect& area) const;
  Vec2 ScreenToLocal(Vec2 screenPosition) const;

  // Changes what holds for its own object and all below it.
  virtual void Affect(UiState& /*state*/) const {}
  // Whether nothing of its own object or below it can be seen or touched in that state, so that the canvas
  // passes over them all. It is asked once the state has been affected.
  virtual bool HidesAll(const UiState& /*state*/) const { return false; }
  // Only when a frame is really drawn: it must not affect the game.
  virtual void Draw(DrawList& /*list*/, const UiState& /*state*/) {}

  // Whether a touch at this point of its own stops here.
  virtual bool Catches(Vec2 /*point*/) const { return false; }

  // A touch goes to the first element that takes presses, from the object that caught it upward. Positions
  // are in screen pixels. `over` says whether a new touch there would reach this element too, and is false at
  // the end of a press that was called off.
  virtual bool TakesPresses() const { return false; }
  virtual void OnPressBegan(Vec2 /*position*/) {}
  virtual void OnPressMoved(Vec2 /*position*/, bool /*over*/) {}
  virtual void OnPressEnded(Vec2 /*position*/, bool /*over*/) {}

  // Its object's rectangle has changed. Only live elements are told.
  virtual void OnResized() {}
  // The rectangle of one of its object's children has changed, come or gone.
  virtual void OnChildChanged() {}
};

}  // namespace morvane
