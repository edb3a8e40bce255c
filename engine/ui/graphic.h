#pragma once

#include "engine/scene/tinted.h"
#include "engine/ui/ui_element.h"

namespace morvane {

// The colour of outlines and of plain text.
inline constexpr Color kInk = Color::Hex(0x3B1F3F);

// Something that is drawn inside a canvas.
class Graphic : public UiElement, public ITinted {
 public:
  void Describe(Fields& fields) override;

  Color GetColor() const override { return color; }
  void SetColor(Color value) override { color = value; }

  void Draw(DrawList& list, const UiState& state) final;

  // Calls `Image::Preload` for what it shows or may soon show.
  virtual void Preload() const {}

 protected:
  // Its own scale against its canvas's: the scale to rasterise its images for.
  float PictureScale() const;

  explicit Graphic(Color color = kWhite) : color(color) {}

  // `toScreen` takes its own coordinates to screen pixels. `tint` comes from the groups and controls around
  // it, and does not include its own colour. The clip is already set.
  virtual void Paint(DrawList& list, const Mat4& toScreen, Color tint) = 0;

 private:
  Color color;
};

}  // namespace morvane
