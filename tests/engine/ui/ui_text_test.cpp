/*
 * Checks text as it appears in a running application: its measurements, fonts, links and gradual
 * display. Taps go to positions that the text itself gives for its links, so measuring and hit
 * testing have to agree.
 */
#include "engine/io/scripted_io.h"
#include "engine/ui/markdown_text.h"
#include "engine/ui/text/font.h"
#include "engine/ui/typewriter.h"
#include "tests/engine/ui/ui_test.h"

namespace morvane {
namespace {

using UiTextTest = UiTest;

TEST_F(UiTextTest, MeasuresTheSameOnEveryScreenAndKnowsWhenItOverflows) {
  const auto label = At<UiText>(Show("{Ok: {extends: ui/button}}"), "Ok/Label");
  label->SetText("Nächstes Level");
  const TextLayout small = label->Layout();
  EXPECT_LT(small.size, 40);
  EXPECT_FALSE(label->Overflows());

  Screen::Resize({1080, 2340});
  // Layout is counted in canvas units, so the extent does not change with the pixels of the
  // screen.
  EXPECT_NEAR(label->Layout().extent.x, small.extent.x, 0.01);
  label->SetText("Donaudampfschifffahrtsgesellschaftskapitän");
  EXPECT_TRUE(label->Overflows());
}

TEST_F(UiTextTest, AFontKernsAndFallsBackForLettersAndFilesThatAreMissing) {
  Font& font = Font::Get("");
  EXPECT_LT(font.Kerning(U'A', U'V'), 0);
  EXPECT_EQ(font.Advance(U'Ж'), Font::Get(Font::kFallbackName).Advance(U'Ж'));

  EXPECT_FALSE(Font::Get("Nowhere").Rasterise(U'a', 20, 0).coverage.empty());
  Font::Get("Nowhere");
  // The font was asked for twice and the warning came once, while the letter was still drawn.
  EXPECT_EQ(app.Logged().Take("\"Nowhere\" is missing"), 1);
}

TEST_F(UiTextTest, OnlyATapOnALinkReportsIt) {
  const auto text = At<UiText>(Show("{Words: {extends: ui/paragraph, scale: 0.8, rotation: 10}}"), "Words");
  text->SetText(R"(<link="privacy">Privacy</link> and a good many more words <link="terms">Terms</link>)");
  std::vector<std::string> clicked;
  text->onLinkClicked.Add([&clicked](const std::string& id) { clicked.push_back(id); });
  // The paragraph is scaled and turned, so the position has to go through its transform. The tap
  // in the middle lands on plain words and reports nothing.
  Tap(text->LinkPosition("terms").value());
  Tap(kMiddle);
  Tap(text->LinkPosition("privacy").value());
  EXPECT_THAT(clicked, testing::ElementsAre("terms", "privacy"));
}

TEST_F(UiTextTest, MarkdownOpensWebLinks) {
  const ScriptedIo io;
  // Puts the scripted device in place before the tap, so the address is recorded there and no
  // browser opens.
  io.Installer()();
  const auto root = Show("{Page: {extends: ui/markdown_view}}");
  At<MarkdownText>(root, "Page/Content")->SetSource("Read [this](https://example.com/a).");
  Tap(At<UiText>(root, "Page/Content")->LinkPosition("https://example.com/a").value());
  EXPECT_THAT(io.device->openedUrls, testing::ElementsAre("https://example.com/a"));
}

TEST_F(UiTextTest, ATypewriterFinishesOnceUnlessItsTextIsTakenAway) {
  const auto writer =
      At<Typewriter>(Show("{Line: {UiText: {}, Typewriter: {secondsPerCharacter: 0.1}}}"), "Line");
  int finished = 0;
  writer->onTextShown.Add([&finished] { ++finished; });

  writer->ShowText("<b>héllo</b>");
  app.RunFor(0.35);
  // After 0.35 s at 0.1 s a letter, three show. Tags take no time and é counts once. After 0.55 s
  // all five are out, so SkipToEnd has nothing left to report.
  EXPECT_EQ(writer->Text()->VisibleCharacters(), 3);
  EXPECT_EQ(finished, 0);
  app.RunFor(0.2);
  writer->SkipToEnd();
  EXPECT_EQ(finished, 1);

  writer->ShowText("again");
  writer->SkipToEnd();
  EXPECT_EQ(writer->Text()->VisibleCharacters(), 5);
  EXPECT_EQ(finished, 2);

  writer->ShowText("never");
  // Replacing the text drops the typing in progress, so its end is never reported.
  writer->Text()->SetText("");
  app.RunFor(1);
  EXPECT_EQ(finished, 2);
}

}  // namespace
}  // namespace morvane
