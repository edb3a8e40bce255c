#pragma once

#include <limits>
#include <optional>
#include <string>

#include "engine/ui/anchor.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/ui_event.h"

namespace morvane {

// A text with the tags of `ParseRichText`, set in its object's rectangle. It wraps, and shrinks if it has to.
// Where the rectangle has no width or no height, the text has all the room it wants.
//
// It is laid out only when it is drawn or asked for its measures, and measures the same with and without a
// display. Of touches it catches those on its links.
class UiText final : public Graphic {
 public:
  static constexpr size_t kAllCharacters = std::numeric_limits<size_t>::max();

  UiText() : Graphic(kInk) {}
  void Describe(Fields& fields) override;

  const std::string& GetText() const { return markup; }
  // A new text shows all its characters.
  void SetText(std::string value);

  // The name of a font file without its ending. Empty is the game's own.
  const std::string& FontName() const { return fontName; }
  void SetFont(std::string name);
  void SetSize(float value);

  // Without the tags.
  size_t CharacterCount() const { return Parsed().characters.size(); }
  // Hidden characters keep their room.
  size_t VisibleCharacters() const { return std::min(visibleCharacters, CharacterCount()); }
  void SetVisibleCharacters(size_t count) { visibleCharacters = count; }

  const TextLayout& Layout() const;
  // What its visible letters and their outline take, in its own coordinates. Empty without any.
  std::optional<Rect> InkArea() const;
  bool Overflows() const { return Layout().overflows; }

  // The id of the link at that point of the screen.
  std::optional<std::string> LinkAt(Vec2 screenPosition) const;
  // A point of the screen on the link with that id.
  std::optional<Vec2> LinkPosition(std::string_view id) const;

  // With the link's id.
  UiEvent<const std::string&> onLinkClicked;

 private:
  void OnEnable() override { FitHeight(); }
  void OnResized() override { FitHeight(); }
  void Paint(DrawList& list, const Mat4& toScreen, Color tint) override;
  bool Catches(Vec2 point) const override { return LinkAtPoint(point).has_value(); }
  bool TakesPresses() const override { return !Parsed().links.empty(); }
  void OnPressEnded(Vec2 position, bool over) override;

  const RichText& Parsed() const;
  TextFormat Format() const;
  // Where the layout's (0, 0) is.
  Vec2 Corner() const;
  Rect CharacterArea(size_t index) const;
  std::optional<std::string> LinkAtPoint(Vec2 point) const;
  void Changed();
  void FitHeight();

  std::string markup;
  std::string fontName;
  float size = 28;
  std::optional<float> minSize;
  Alignment align = Alignment::Center;
  bool wrap = true;
  bool bold = false;
  float lineSpacing = 1;
  // In canvas units at the full size.
  float outline = 0;
  Color outlineColor = kInk;
  // Makes the rectangle as high as the text, which then never shrinks.
  bool fitHeight = false;
  size_t visibleCharacters = kAllCharacters;

  mutable std::optional<RichText> parsed;
  mutable std::optional<TextLayout> layout;
  mutable TextFormat laidOutFor;
};

}  // namespace morvane
