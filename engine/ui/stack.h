#pragma once

#include "engine/ui/insets.h"
#include "engine/ui/ui_element.h"

namespace morvane {

enum class StackDirection { Down, Right };

// Lines up those of its object's children that are on and have a rectangle of some length. Across the line,
// each stays where its own anchor puts it.
class Stack final : public UiElement {
 public:
  void Describe(Fields& fields) override;

  // Happens by itself whenever a child comes, goes or changes size. Call it after reordering them.
  void Arrange();

 private:
  void OnEnable() override { Arrange(); }
  void OnResized() override { Arrange(); }
  void OnChildChanged() override { Arrange(); }

  StackDirection direction = StackDirection::Down;
  float spacing = 0;
  // Only the two ends of the line count.
  Insets padding;
  // Makes its own rectangle as long as the line. Otherwise the line is centred in it.
  bool fit = true;
  bool arranging = false;
};

}  // namespace morvane
