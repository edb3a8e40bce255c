#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace morvane {

// What the tags around a character ask of it.
struct TextStyle {
  bool bold = false;
  bool italic = false;
  bool underlined = false;
  std::optional<Color> color;
  // A factor on the text's size.
  float scale = 1;
  // How far from the left edge the character stands at least, in multiples of the text's size.
  float indent = 0;
  // An index into `RichText::links`.
  std::optional<size_t> link;
};

// A text with its tags taken out: one style for each character.
struct RichText {
  std::u32string characters;
  std::vector<TextStyle> styles;
  std::vector<std::string> links;
};

// Understands <b>, <i>, <u>, <color=#RRGGBB[AA]>, <size=150%>, <indent=1.5>, <link="id"> and <plain>, inside
// which nothing is a tag, each with its closing tag, and <br>. Anything else in angle brackets is text.
RichText ParseRichText(std::string_view markup);

// Markup that shows `text` exactly as it is, for texts that come from outside.
std::string EscapeRichText(std::string_view text);

}  // namespace morvane
