/*
 * Holds the SVG reader, rasteriser and linter to small drawings built as text. Most of these come
 * from one wrapper that puts a body inside a known root element, so expected pixels and line
 * numbers can be worked out by hand. Text that cannot be drawn gives empty results, while lint
 * faults come back as a list.
 */
#include "engine/pixels/svg.h"

#include <gmock/gmock.h>

namespace morvane {
namespace {

using testing::HasSubstr;

// The comment before the root holds a decoy <svg>, which a reader must skip to find the real view
// box. The body starts on the second line, and the lint tests count on that.
std::string Drawing(std::string_view body) {
  return fmt::format(R"(<?xml version="1.0"?><!-- <svg> --><svg width="40" height="20" viewBox="-10,-5 40 20">
{}
</svg>)",
                     body);
}

TEST(Svg, ReadsTheViewBoxAndRefusesWhatHasNone) {
  // The view box mixes a comma with spaces, so both must part its numbers.
  const std::optional<ViewBox> viewBox = ReadViewBox(Drawing(""));
  ASSERT_TRUE(viewBox);
  EXPECT_EQ(viewBox->topLeft, Vec2(-10, -5));
  EXPECT_EQ(viewBox->size, Vec2(40, 20));

  // Covers text cut off at several points, too few numbers, a zero width and a view box on an
  // element that is not the root svg.
  for (const char* text : {"", "<", "<svg", "<svg>", R"(<svg viewBox="0 0 4)", R"(<svg viewBox="0 0 4">)",
                           R"(<svg viewBox="0 0 0 4">)", R"(<g viewBox="0 0 4 4">)"}) {
    EXPECT_FALSE(ReadViewBox(text)) << text;
    EXPECT_TRUE(RasteriseSvg(text, {4, 4}).Empty()) << text;
  }
}

TEST(Svg, FillsAnUnevenSizeToItsEdgesWithPremultipliedPixels) {
  const Bitmap bitmap =
      RasteriseSvg(Drawing(R"(<rect x="-10" y="-5" width="40" height="10" fill="#FF0000" opacity="0.5"/>
                                                <rect x="-10" y="5" width="40" height="10" fill="#0000FF"/>)"),
                   {37, 23});
  // A 40 by 20 view box stretched to 37 by 23 scales by 0.925 across and 1.15 down. The last
  // pixel, (36, 22), must still be fully covered.
  ASSERT_EQ(bitmap.size, glm::ivec2(37, 23));
  EXPECT_EQ(bitmap.At(36, 22), (Pixel{0, 0, 255, 255}));
  EXPECT_NEAR(bitmap.At(0, 0).a, 127, 2);
  // Red is multiplied by the opacity: 255 * 0.5 is about 127, the same as alpha.
  EXPECT_NEAR(bitmap.At(0, 0).r, 127, 2);
}

TEST(Svg, LintPassesWhatIsDrawnRightly) {
  // The svg delimiter is needed because url(#sky)" contains the two characters that would end a
  // plain raw string.
  EXPECT_TRUE(LintSvg(Drawing(R"svg(<defs><linearGradient id="sky" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="#BFE6EE"/></linearGradient></defs>
    <g stroke='#3B1F3F'><path d="M0 0H4" fill="url(#sky)" opacity="0.5"/></g>)svg"))
                  .empty());
}

TEST(Svg, LintNamesEachFaultAndItsLine) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(<use href="#a"/>)", "<use>"},
      {R"svg(<rect clip-path="url(#a)"/>)svg", "clip-path"},
      {R"(<g opacity="0.5"></g>)", "opacity on a group"},
      {R"(<linearGradient id="a"/>)", "userSpaceOnUse"},
      {R"svg(<rect fill="url(#a)"/>)svg", "\"a\" is not defined"},
      {R"(<rect fill="#11223344"/>)", "#11223344"},
      {"</g>", "stray </g>"},
      {"<rect x=4/>", "malformed"},
  };
  for (const auto& [body, message] : cases) {
    const std::vector<SvgFault> faults = LintSvg(Drawing(body));
    // One mistake must give exactly one fault. The assertion also stops the test before faults[0]
    // could be read from an empty list.
    ASSERT_EQ(faults.size(), 1u) << body;
    EXPECT_THAT(faults[0].message, HasSubstr(message));
    EXPECT_EQ(faults[0].line, 2) << body;
  }
  EXPECT_THAT(LintSvg(R"(<svg width="4" height="4" viewBox="0 0 4 4"><g>)").at(0).message,
              HasSubstr("never closed"));
  EXPECT_THAT(LintSvg(R"(<svg width="8" height="4" viewBox="0 0 4 4"/>)").at(0).message, HasSubstr("width"));
}

}  // namespace
}  // namespace morvane
