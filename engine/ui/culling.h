#pragma once

#include "engine/ui/ui_element.h"

namespace morvane {

// Says that all that is drawn or touched on its object and below it lies within its object's rectangle,
// widened by `margin` canvas units of its own on each side. While that lies wholly outside what the canvas
// shows there, the canvas passes over all of it, which costs nothing however much is below.
class Culling final : public UiElement {
 public:
  void Describe(Fields& fields) override;

  Rect Area() const override;

  float margin = 0;

 private:
  bool HidesAll(const UiState& state) const override;
};

}  // namespace morvane
