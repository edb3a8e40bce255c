/*
 * Checks text handling with no application and no font file: decoding, tags, line breaking and
 * Markdown. Markup is parsed into characters with a style for each, and the layout gives those
 * characters a place at the same index, which lets the tests name a letter by its number. Markdown
 * is first turned into the same markup and then parsed.
 */
#include <gmock/gmock.h>

#include "engine/ui/text/markdown.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/text/utf8.h"

namespace morvane {
namespace {

// Every letter is as wide as the text is large.
class SquareFont final : public IFontMetrics {
 public:
  // Counted in units of the text size, so a letter at size 10 is 10 wide and a box of 50 holds
  // five.
  float Advance(char32_t) override { return 1; }
  float Kerning(char32_t, char32_t) override { return 0; }
};

TextLayout LayOut(std::string_view markup, const TextFormat& format) {
  SquareFont font;
  return LayOutText(ParseRichText(markup), font, format);
}

// The text with a bar wherever a new line starts.
std::string Lines(std::string_view markup, const TextLayout& layout) {
  const std::u32string codes = ParseRichText(markup).characters;
  std::u32string lines;
  for (size_t i = 0; i < codes.size(); ++i) {
    // A line break is a character of its own on the line that it ends, so the bar comes after it:
    // "a\n\nb" gives a bar after each break.
    if (i > 0 && layout.characters[i].origin.y != layout.characters[i - 1].origin.y) lines += U'|';
    lines += codes[i];
  }
  return EncodeUtf8(lines);
}

std::string Shown(std::string_view markup) {
  return EncodeUtf8(ParseRichText(markup).characters);
}

TEST(Utf8, KeepsWellFormedTextAndReplacesEachBadByte) {
  EXPECT_EQ(DecodeUtf8("aé€😀"), U"aé€😀");
  EXPECT_EQ(EncodeUtf8(U"aé€😀"), "aé€😀");
  EXPECT_EQ(DecodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD") << "overlong";
  EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD") << "surrogate";
  // z is no hexadecimal digit, so the escape ends before it. The two bytes of the unfinished
  // character are replaced one by one and the z survives.
  EXPECT_EQ(DecodeUtf8("\xE2\x82z\xF0"), U"\uFFFD\uFFFDz\uFFFD") << "cut short";
}

TEST(RichText, StylesWhatLiesBetweenTagsEvenWhenTheyCross) {
  const RichText text = ParseRichText(R"(a<link="terms"><color=#00C000><b>b</color>c</link>d</b>e)");
  ASSERT_EQ(text.characters, U"abcde");
  // A style holds an index into links, not the address itself.
  EXPECT_EQ(text.links.at(text.styles[1].link.value()), "terms");
  EXPECT_EQ(text.styles[1].color, Color::Hex(0x00C000));
  EXPECT_TRUE(text.styles[2].bold && text.styles[2].link && !text.styles[2].color);
  EXPECT_TRUE(text.styles[3].bold && !text.styles[3].link);
  EXPECT_FALSE(text.styles[4].bold);
}

TEST(RichText, ShowsWhatIsNoTag) {
  for (const char* text : {"1 < 2 > 0", "<", "<>", "<b", "</b>", "<color=green>", "<size=-5%>", "<blink>"}) {
    EXPECT_EQ(Shown(text), text);
  }
  EXPECT_EQ(Shown("<<b>a"), "<a");
  // The text contains the plain tags themselves, so putting it between such a pair would not be
  // enough to escape it.
  const std::string hostile = "<b></plain><link=\"x\"><plain>";
  EXPECT_EQ(Shown(EscapeRichText(hostile)), hostile);
}

TEST(TextLayout, BreaksLinesWhereAReaderWould) {
  const struct {
    const char* text;
    const char* lines;
    bool overflows = false;
  } cases[] = {
      {"ab cd ef", "ab cd |ef"},
      {"abcde   f", "abcde   |f"},
      {"ab-cdef", "ab-|cdef"},
      {"a\n\nb", "a\n|\n|b"},
      {"一二三四五六", "一二三四五|六"},
      {"a bcdefgh", "a |bcdef|gh", true},
      {"", ""},
  };
  for (const auto& [text, lines, overflows] : cases) {
    // Five letters fit on a line. minSize equals size, so nothing can shrink and the seven letters
    // of "bcdefgh" have to be cut, which counts as overflowing. Blanks may hang over the edge. A
    // box of height 0 sets no limit to the lines.
    const TextLayout layout = LayOut(text, {.box = {50, 0}, .size = 10, .minSize = 10});
    EXPECT_EQ(Lines(text, layout), lines);
    EXPECT_EQ(layout.overflows, overflows) << text;
  }
}

TEST(TextLayout, AlignsWithoutTrailingBlanksAndHangsIndents) {
  const TextLayout aligned = LayOut("abc de", {.box = {40, 100}, .size = 10, .alignment = {1, 0}});
  // Aligned right in 40, "abc" is 30 wide and starts at 10, and "de" starts at 20. If the blank
  // after "abc" counted, it would start at 0. y runs down from 0, so the last line rests on the
  // bottom at -100.
  EXPECT_FLOAT_EQ(aligned.characters[0].origin.x, 10);
  EXPECT_FLOAT_EQ(aligned.characters[4].origin.x, 20);
  EXPECT_NEAR(aligned.characters[4].origin.y, -100 + 10 * (kLineHeight - kLineAscent), 0.001);

  const TextLayout hanging = LayOut("*<indent=2>ab cd", {.box = {50, 0}, .size = 10});
  EXPECT_FLOAT_EQ(hanging.characters[1].origin.x, 20);
  EXPECT_FLOAT_EQ(hanging.characters[4].origin.x, 20);
}

TEST(TextLayout, ShrinksRatherThanCutAWordAndSaysWhenThatIsNotEnough) {
  const TextLayout shrunk = LayOut("abcdefghij", {.box = {150, 200}, .size = 20, .minSize = 10});
  EXPECT_EQ(shrunk.lineCount, 1);
  // Ten letters fit into 150 at size 15. The range leaves room for a search that stops just below
  // it.
  EXPECT_THAT(shrunk.size, testing::AllOf(testing::Ge(14.5f), testing::Le(15.01f)));
  EXPECT_FALSE(shrunk.overflows);

  const TextLayout tooHigh = LayOut("a\nb\nc", {.box = {150, 30}, .size = 20, .minSize = 10});
  EXPECT_EQ(tooHigh.size, 10);
  EXPECT_TRUE(tooHigh.overflows);
}

TEST(Markdown, KeepsTheWordsAndTheShapeOfADocument) {
  const std::pair<const char*, const char*> cases[] = {
      {"# Title\nOne\ntwo.\n\nThree  \nfour", "Title\n\nOne two.\n\nThree\nfour"},
      {"- a\n  - b\n- c\n\nEnd", "• a\n• b\n• c\n\nEnd"},
      {"3. a\n4. b", "3. a\n4. b"},
      {"```\na\n\nb\n```\nc", "a\n\nb\n\nc"},
      {"a|b\n---|---\n1|2", "a   b\n1   2"},
      {"&lt;b&gt; &#233; &amp; <size=900%>x", "<b> é & <size=900%>x"},
  };
  // Parsing the result takes out real tags, so a tag that still shows, such as the size tag in the
  // last case, was escaped as words.
  for (const auto& [markdown, shown] : cases) EXPECT_EQ(Shown(MarkdownToRichText(markdown, kBlack)), shown);
}

TEST(Markdown, ALinksAddressCannotEndItsTag) {
  const RichText text = ParseRichText(MarkdownToRichText(R"([**a**](http://h/?x="><b>&amp;y)b)", kBlack));
  ASSERT_EQ(text.characters, U"ab");
  // Quotes and angle brackets are percent-encoded, or they would close the link tag early and make
  // the "b" after it bold.
  EXPECT_THAT(text.links, testing::ElementsAre("http://h/?x=%22%3E%3Cb%3E&y"));
  EXPECT_TRUE(text.styles[0].bold && text.styles[0].link);
  EXPECT_FALSE(text.styles[1].bold || text.styles[1].link);
}

}  // namespace
}  // namespace morvane
