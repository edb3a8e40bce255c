#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace morvane {

// Turns markdown into the markup of `ParseRichText`: headings, emphasis, lists, quotes, code and links, whose
// id is their address. Tags in the source stay text, so the source may come from outside.
std::string MarkdownToRichText(std::string_view markdown, Color linkColor);

}  // namespace morvane
