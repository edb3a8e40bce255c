#pragma once

#include <functional>
#include <vector>

#include "engine/graphics/renderer.h"
#include "engine/ui/ui_element.h"

namespace morvane {

// Draws the elements below it in the order of the hierarchy, and lets them be touched. A canvas below it
// stands by itself. One that covers the screen takes over its object's place and scale, and keeps them such
// that world positions mean the same on it as among the sprites.
class Canvas final : public Renderer {
 public:
  // The screen's height in canvas units.
  static constexpr float kScreenHeight = 1000;

  using Visitor = std::function<void(UiElement& element, const UiState& state)>;

  // The live canvases, from the back to the front.
  static std::vector<Canvas*> InDrawingOrder();

  Canvas() { pass = DrawPass::Overlay; }
  void Describe(Fields& fields) override;
  void Draw(DrawList& list) override;
  // Of two that cover the screen with the same order, the one shown last is in front.
  SortKey Key() const override;
  void Preload() const override;
  void PreloadShown() const override;

  // Calls `visit` for each live element, from the back to the front, passing over the parts that an element
  // says cannot be seen or touched (see `UiElement::HidesAll`). It must not change the hierarchy.
  void Visit(const Visitor& visit) const;

  // Otherwise it stays where its object is, and at its scale.
  bool coversScreen = true;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void CoverScreen();

  int shownAs = 0;
};

}  // namespace morvane
