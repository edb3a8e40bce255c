/*
 * Walks through XML text tag by tag without building a tree or copying: names and values are views
 * into the text. All reading goes through Take, which shortens the rest and counts the lines it
 * passes. A fault stops the scanner for good.
 */
#include "engine/pixels/xml_scanner.h"

#include <algorithm>

namespace morvane {

std::optional<std::string_view> XmlTag::Find(std::string_view attribute) const {
  const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
  if (found == attributes.end()) return std::nullopt;
  return found->value;
}

std::optional<XmlTag> XmlScanner::Next() {
  while (!failed && SkipPast("<")) {
    // Comments are tried before other "!" marks, because a comment may hold a ">" before its end.
    if (Accept("!--")) {
      failed = !SkipPast("-->");
    } else if (Accept("?") || Accept("!")) {
      failed = !SkipPast(">");
    } else {
      std::optional<XmlTag> tag = ReadTag();
      failed = !tag;
      return tag;
    }
  }
  return std::nullopt;
}

std::optional<XmlTag> XmlScanner::ReadTag() {
  XmlTag tag{.line = line};
  if (Accept("/")) tag.kind = XmlTag::Kind::Closing;
  tag.name = ReadName();
  if (tag.name.empty()) return std::nullopt;

  // At the end of the text ReadAttribute finds no name, so an unfinished tag fails here and does
  // not loop.
  for (SkipSpace(); !Accept(">"); SkipSpace()) {
    if (Accept("/>")) {
      tag.kind = XmlTag::Kind::Empty;
      break;
    }
    const std::optional<XmlTag::Attribute> attribute = ReadAttribute();
    if (!attribute) return std::nullopt;
    tag.attributes.push_back(*attribute);
  }
  return tag;
}

std::optional<XmlTag::Attribute> XmlScanner::ReadAttribute() {
  const std::string_view name = ReadName();
  SkipSpace();
  if (name.empty() || !Accept("=")) return std::nullopt;
  SkipSpace();

  const std::string_view quote = Take(1);
  const std::size_t end = rest.find(quote);
  // At the end of the text the quote is empty and is found at once, so the quote itself has to be
  // tested too.
  if ((quote != "\"" && quote != "'") || end == std::string_view::npos) return std::nullopt;
  const std::string_view value = Take(end);
  Take(1);
  return XmlTag::Attribute{name, value};
}

std::string_view XmlScanner::ReadName() {
  return Take(rest.find_first_of(" \t\r\n=/<>\"'"));
}

std::string_view XmlScanner::Take(std::size_t length) {
  // A search that found nothing passes npos, which substr cuts down to all that is left.
  const std::string_view taken = rest.substr(0, length);
  rest.remove_prefix(taken.size());
  line += static_cast<int>(std::ranges::count(taken, '\n'));
  return taken;
}

bool XmlScanner::Accept(std::string_view text) {
  if (!rest.starts_with(text)) return false;
  Take(text.size());
  return true;
}

bool XmlScanner::SkipPast(std::string_view text) {
  // If the text does not occur, this uses up the rest and Accept then fails. For "<" that is the
  // normal end of the scan.
  Take(rest.find(text));
  return Accept(text);
}

void XmlScanner::SkipSpace() {
  Take(rest.find_first_not_of(" \t\r\n"));
}

}  // namespace morvane
