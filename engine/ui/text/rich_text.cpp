/*
 * Splits markup into characters and one style for each. `Parse` copies the text up to a '<' and
 * leaves the rest to `TakeTag`, which obeys a tag or takes the '<' as text. An opening tag changes
 * the current style and joins the open ones, and a closing tag rebuilds the style from those that
 * remain. `EscapeRichText` prepares text so that this parser finds no tags of the text's own in
 * it.
 */
#include "engine/ui/text/rich_text.h"

#include <algorithm>
#include <functional>

#include "engine/core/hex_color.h"
#include "engine/core/text.h"
#include "engine/ui/text/utf8.h"

namespace morvane {
namespace {

constexpr std::string_view kPlainStart = "<plain>";
constexpr std::string_view kPlainEnd = "</plain>";
constexpr float kMaxScale = 10;
constexpr float kMaxIndent = 100;

// The number that `text` holds before `unit`, when it lies between 0 and `limit`.
std::optional<float> ParseMeasure(std::string_view text, std::string_view unit, float limit) {
  if (!text.ends_with(unit)) return std::nullopt;
  const std::optional<float> number = ParseNumber<float>(text.substr(0, text.size() - unit.size()));
  // With the unit "%" and the limit 1000, "150%" gives 150 and "1001%" nothing, so that its tag
  // stays text. NaN fails the comparisons as well.
  return number && *number >= 0 && *number <= limit ? number : std::nullopt;
}

std::string_view Unquoted(std::string_view value) {
  if (value.size() < 2 || value.front() != '"' || value.back() != '"') return value;
  return value.substr(1, value.size() - 2);
}

// Reads markup from left to right, keeping the tags that are open.
class Parser {
 public:
  RichText Parse(std::string_view markup) && {
    while (!markup.empty()) {
      const size_t tagStart = std::min(markup.find('<'), markup.size());
      Append(markup.substr(0, tagStart));
      markup.remove_prefix(tagStart);
      if (!markup.empty()) markup.remove_prefix(TakeTag(markup));
    }
    return std::move(result);
  }

 private:
  struct Tag {
    std::string_view name;
    std::function<void(TextStyle&)> apply;
  };

  // Handles the '<' that `markup` starts with, and says how many bytes that used.
  size_t TakeTag(std::string_view markup) {
    if (markup.starts_with(kPlainStart)) {
      // Without a closing tag, all the rest is plain. Cutting `end` to the size also keeps the sum
      // below from overflowing.
      const size_t end = std::min(markup.find(kPlainEnd), markup.size());
      Append(markup.substr(kPlainStart.size(), end - kPlainStart.size()));
      return std::min(end + kPlainEnd.size(), markup.size());
    }
    // Another '<' before the '>' means that this one opens no tag: in "a < b <b>c" the first is
    // text and the second makes the c bold. Only one byte is used up then, and what follows is
    // read afresh.
    const size_t end = markup.find_first_of("<>", 1);
    if (end != std::string_view::npos && markup[end] == '>' && Obey(markup.substr(1, end - 1)))
      return end + 1;
    Append("<");
    return 1;
  }

  bool Obey(std::string_view tag) {
    if (tag.starts_with('/')) return Close(tag.substr(1));
    if (tag == "br") {
      Append("\n");
      return true;
    }
    const size_t equals = tag.find('=');
    const std::string_view name = tag.substr(0, equals);
    auto apply =
        equals == std::string_view::npos ? Switch(name) : Setting(name, Unquoted(tag.substr(equals + 1)));
    if (!apply) return false;
    apply(style);
    open.push_back({name, std::move(apply)});
    return true;
  }

  static std::function<void(TextStyle&)> Switch(std::string_view name) {
    if (name == "b") return Assign(&TextStyle::bold, true);
    if (name == "i") return Assign(&TextStyle::italic, true);
    if (name == "u") return Assign(&TextStyle::underlined, true);
    return {};
  }

  std::function<void(TextStyle&)> Setting(std::string_view name, std::string_view value) {
    if (name == "color") {
      if (const auto color = ParseHexColor(value)) return Assign(&TextStyle::color, color);
    } else if (name == "size") {
      if (const auto percent = ParseMeasure(value, "%", 100 * kMaxScale)) {
        return Assign(&TextStyle::scale, *percent / 100);
      }
    } else if (name == "indent") {
      if (const auto indent = ParseMeasure(value, "", kMaxIndent)) return Assign(&TextStyle::indent, *indent);
    } else if (name == "link") {
      // A repeated id gets a new entry too. The style holds an index, since the strings may move
      // as the vector grows.
      result.links.emplace_back(value);
      return Assign(&TextStyle::link, std::optional(result.links.size() - 1));
    }
    return {};
  }

  // The value replaces what an outer tag has set: 50% inside 200% gives a scale of 0.5, not 1.
  template <class T>
  static std::function<void(TextStyle&)> Assign(T TextStyle::* member, T value) {
    return [member, value](TextStyle& changed) { changed.*member = value; };
  }

  // Tags need not close in the order in which they opened.
  bool Close(std::string_view name) {
    const auto last = std::ranges::find(open.rbegin(), open.rend(), name, &Tag::name);
    if (last == open.rend()) return false;
    open.erase(std::prev(last.base()));
    // Replaying the open tags in order brings back what the closed one had covered: after
    // "<b><i>x</b>" only italic is left, and closing an inner color restores the outer one.
    style = {};
    for (const Tag& tag : open) tag.apply(style);
    return true;
  }

  void Append(std::string_view text) {
    for (const char32_t code : DecodeUtf8(text)) {
      // Dropped, so that a line end of "\r\n" counts as one newline.
      if (code == U'\r') continue;
      result.characters += code == U'\t' ? U' ' : code;
      result.styles.push_back(style);
    }
  }

  RichText result;
  std::vector<Tag> open;
  TextStyle style;
};

}  // namespace

RichText ParseRichText(std::string_view markup) {
  return Parser().Parse(markup);
}

std::string EscapeRichText(std::string_view text) {
  std::string markup;
  // Going by bytes works in UTF-8, where '<' is never part of a longer character. A '>' alone
  // opens nothing and can stay as it is.
  for (const char byte : text) {
    if (byte == '<') {
      markup.append(kPlainStart).append("<").append(kPlainEnd);
    } else {
      markup += byte;
    }
  }
  return markup;
}

}  // namespace morvane
