/*
 * Turns markdown into rich text markup in one pass: md4c walks the source and calls back for
 * blocks, spans and text, and a `Writer` appends the matching tags. A break between blocks is held
 * back until more is written, so that a later block end can put a stronger one in its place and
 * none is left at the end. Text from the source goes through `EscapeRichText`, so that only the
 * writer's own tags work as tags.
 */
#include "engine/ui/text/markdown.h"

#include <fmt/format.h>
#include <md4c.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/hex_color.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/utf8.h"

namespace morvane {
namespace {

constexpr std::array kHeadingPercents = {140, 120, 108, 100, 100, 100};
constexpr float kIndentStep = 1.3f;
// Deeper nesting would leave no room for the words.
constexpr int kMaxIndentSteps = 5;
constexpr std::string_view kLineBreak = "\n";
constexpr std::string_view kParagraphBreak = "\n<size=50%>\n</size>";

constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kNamedEntities = {{
    {"&amp;", "&"},
    {"&lt;", "<"},
    {"&gt;", ">"},
    {"&quot;", "\""},
    {"&apos;", "'"},
    {"&nbsp;", "\u00A0"},
    {"&copy;", "©"},
    {"&reg;", "®"},
    {"&trade;", "™"},
    {"&ndash;", "–"},
    {"&mdash;", "—"},
    {"&hellip;", "…"},
}};

std::string DecodeEntity(std::string_view entity) {
  for (const auto& [name, text] : kNamedEntities) {
    if (name == entity) return std::string(text);
  }
  if (!entity.starts_with("&#")) return std::string(entity);
  const bool hex = entity[2] == 'x' || entity[2] == 'X';
  uint32_t code = 0;
  // The digits start after "&#" or "&#x" and end at the semicolon: "&#65;" and "&#x41;" both give
  // 65, an A.
  std::from_chars(entity.begin() + (hex ? 3 : 2), entity.end(), code, hex ? 16 : 10);
  return EncodeUtf8(std::u32string(1, code));
}

// An address with everything that would end a tag written in percent form.
std::string LinkId(const MD_ATTRIBUTE& address) {
  std::string id;
  for (size_t part = 0; address.size > 0 && address.substr_offsets[part] < address.size; ++part) {
    const std::string_view text(address.text + address.substr_offsets[part],
                                address.text + address.substr_offsets[part + 1]);
    // Entities are decoded first, so that "a&lt;b" and "a<b" both become "a%3Cb".
    for (const char byte :
         address.substr_types[part] == MD_TEXT_ENTITY ? DecodeEntity(text) : std::string(text)) {
      id += byte == '<' || byte == '>' || byte == '"' ? fmt::format("%{:02X}", byte) : std::string(1, byte);
    }
  }
  return id;
}

// Writes markup as the parser walks the document.
class Writer {
 public:
  explicit Writer(Color linkColor) : linkColor(linkColor) {}

  void EnterBlock(MD_BLOCKTYPE type, const void* detail) {
    switch (type) {
      case MD_BLOCK_H:
        Write(fmt::format("<size={}%><b>",
                          kHeadingPercents.at(static_cast<const MD_BLOCK_H_DETAIL*>(detail)->level - 1)));
        break;
      case MD_BLOCK_UL: EnterList(std::nullopt); break;
      case MD_BLOCK_OL: EnterList(static_cast<const MD_BLOCK_OL_DETAIL*>(detail)->start); break;
      case MD_BLOCK_LI:
        // The mark comes before the indent starts, so it stands to the left of the item's text.
        Write(lists.back() ? fmt::format("{}. ", (*lists.back())++) : "• ");
        Indent();
        break;
      case MD_BLOCK_QUOTE:
      case MD_BLOCK_CODE: Indent(); break;
      case MD_BLOCK_HR: Write("* * *"); break;
      default: break;
    }
  }

  void LeaveBlock(MD_BLOCKTYPE type) {
    switch (type) {
      case MD_BLOCK_H: markup += "</b></size>"; break;
      case MD_BLOCK_UL:
      case MD_BLOCK_OL: lists.pop_back(); break;
      case MD_BLOCK_LI:
      case MD_BLOCK_QUOTE:
      case MD_BLOCK_CODE: Outdent(); break;
      case MD_BLOCK_TH:
      case MD_BLOCK_TD: Separate("   "); return;
      default: break;
    }
    // A list that ends has left `lists` by now, so the outermost one gets a paragraph break and a
    // nested one a line break.
    const bool tight =
        type == MD_BLOCK_TR || type == MD_BLOCK_THEAD || (!lists.empty() && type != MD_BLOCK_P);
    // A paragraph break is not weakened here: in a loose list, the one set by an item's paragraph
    // outlives the end of the item. The spaces after a row's last cell do give way to the line
    // break.
    if (pendingBreak != kParagraphBreak) Separate(tight ? kLineBreak : kParagraphBreak);
  }

  void Span(MD_SPANTYPE type, const void* detail, bool entering) {
    if (type == MD_SPAN_EM) Write(entering ? "<i>" : "</i>");
    if (type == MD_SPAN_STRONG) Write(entering ? "<b>" : "</b>");
    if (type != MD_SPAN_A) return;
    Write(entering
              ? fmt::format("<link=\"{}\"><color={}><u>",
                            LinkId(static_cast<const MD_SPAN_A_DETAIL*>(detail)->href), ToHexColor(linkColor))
              : "</u></color></link>");
  }

  void Text(MD_TEXTTYPE type, std::string_view text) {
    if (type == MD_TEXT_BR || (type == MD_TEXT_CODE && text == kLineBreak)) {
      // Lets out a waiting break before the next takes its place, so that blank lines in a code
      // block survive. The block's last line end still waits when the block is left, and gives way
      // to the break between blocks.
      Write("");
      Separate(kLineBreak);
    } else if (type == MD_TEXT_SOFTBR) {
      Write(" ");
    } else {
      Write(EscapeRichText(type == MD_TEXT_ENTITY ? DecodeEntity(text) : std::string(text)));
    }
  }

  std::string Finish() && { return std::move(markup); }

 private:
  void EnterList(std::optional<unsigned> firstNumber) {
    // Puts a nested list on a new line when the text of its item has set no break.
    if (!lists.empty() && pendingBreak.empty()) Separate(kLineBreak);
    lists.push_back(firstNumber);
  }

  void Indent() {
    // The parser replaces an outer indent and does not add to it, so the tag carries the whole
    // distance: depth 2 writes 2.6, and from depth 5 on it stays at 6.5. `depth` itself counts on,
    // to match `Outdent`.
    Write(
        fmt::format("<indent={:.1f}>", kIndentStep * static_cast<float>(std::min(++depth, kMaxIndentSteps))));
  }

  void Outdent() {
    --depth;
    // Added without `Write`, so that a waiting break lands after the closing tag and not inside
    // the indent.
    markup += "</indent>";
  }

  // A break is written only once something follows it.
  void Separate(std::string_view with) { pendingBreak = with; }
  void Write(std::string_view text) { markup.append(std::exchange(pendingBreak, {})).append(text); }

  Color linkColor;
  std::string markup;
  std::string_view pendingBreak;
  // The next number of each open list, or none for one with bullets.
  std::vector<std::optional<unsigned>> lists;
  int depth = 0;
};

}  // namespace

std::string MarkdownToRichText(std::string_view markdown, Color linkColor) {
  MD_PARSER parser{};
  // Raw HTML is read as plain text, and bare web addresses become links.
  parser.flags = MD_FLAG_NOHTML | MD_FLAG_PERMISSIVEURLAUTOLINKS | MD_FLAG_TABLES;
  // md4c takes plain function pointers, so the writer travels as user data. Returning 0 lets the
  // parsing go on.
  parser.enter_block = [](MD_BLOCKTYPE type, void* detail, void* writer) {
    static_cast<Writer*>(writer)->EnterBlock(type, detail);
    return 0;
  };
  parser.leave_block = [](MD_BLOCKTYPE type, void*, void* writer) {
    static_cast<Writer*>(writer)->LeaveBlock(type);
    return 0;
  };
  parser.enter_span = [](MD_SPANTYPE type, void* detail, void* writer) {
    static_cast<Writer*>(writer)->Span(type, detail, true);
    return 0;
  };
  parser.leave_span = [](MD_SPANTYPE type, void* detail, void* writer) {
    static_cast<Writer*>(writer)->Span(type, detail, false);
    return 0;
  };
  parser.text = [](MD_TEXTTYPE type, const MD_CHAR* text, MD_SIZE size, void* writer) {
    static_cast<Writer*>(writer)->Text(type, {text, size});
    return 0;
  };

  Writer writer(linkColor);
  md_parse(markdown.data(), static_cast<MD_SIZE>(markdown.size()), &parser, &writer);
  return std::move(writer).Finish();
}

}  // namespace morvane
