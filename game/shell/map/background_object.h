#pragma once

#include "engine/scene/component.h"

namespace morvane::game {

// One stretch of the map with its levels. The map lists them from the top, so the last is the first stretch,
// and each numbers its level points from its place.
class BackgroundObject final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;

  int GetOrderNumber() const { return orderNumber; }
  // Starts the next level when the player has gone past the map's last button.
  void LetsPlayClicked();

  int orderNumber = 0;
  int levelCount = 19;

 private:
  void Awake() override;

  // Its place among its parent's children, counted from the last.
  int PlaceFromTheEnd() const;
  void NumberLevelPoints() const;
};

}  // namespace morvane::game
