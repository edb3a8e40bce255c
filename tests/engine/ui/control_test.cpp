/*
 * Plays posted finger events to buttons, toggles and dropdowns and checks what they report. A tap
 * or drag becomes a series of input events, with one frame run after each, so an expectation sees
 * the controls as that frame left them. FindPressable tells what a tap could reach without
 * touching anything.
 */
#include "engine/core/time.h"
#include "engine/input/touch.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_probe.h"
#include "tests/engine/ui/ui_test.h"

namespace morvane {
namespace {

class ControlTest : public UiTest {
 protected:
  Ref<Button> Counted(const Ref<Button>& button) {
    button->onClick.Add([count = &clicks] { ++*count; });
    return button;
  }

  int clicks = 0;
};

TEST_F(ControlTest, AClickIsAPressAndAReleaseOnTheButton) {
  const auto button = Counted(At<Button>(Show("{Ok: {extends: ui/button}}"), "Ok"));
  const Vec2 outside(250, 800);

  // A press that slides off, one that began outside and one cut short by lost focus all fail to
  // click. Drag leaves the finger down, so each lift is posted separately.
  Drag(kMiddle, outside);
  EXPECT_FALSE(button->IsHeld());
  Do(FingerLifted{0});
  Drag(outside, kMiddle);
  Do(FingerLifted{0});
  Do(FingerPressed{0, kMiddle});
  EXPECT_TRUE(button->IsHeld());
  Do(FocusLost{});
  EXPECT_EQ(clicks, 0);

  Do(FingerPressed{0, kMiddle});
  Do(FingerPressed{1, kMiddle});
  Do(FingerLifted{1});
  Do(FingerLifted{0});
  EXPECT_EQ(clicks, 1) << "a second finger does nothing";
}

TEST_F(ControlTest, TheProbeAgreesWithARealTapOnWhatCanBePressed) {
  // holder and inFront are fields pasted into the YAML, where "tag: x" fills a place that needs
  // nothing. pressable says whether the button gets the tap, overUi whether the finger is on any
  // UI: a Blocker in front gives false and true, a hidden button false and false. An image of
  // alpha 0 lets the touch through, while 0.004, about 1/255, stops it.
  const struct {
    const char* holder;
    const char* button;
    const char* inFront;
    bool pressable;
    bool overUi;
  } cases[] = {
      {"tag: x", "{}", "UiText: {text: Words}", true, true},
      {"tag: x", "{}", "UiImage: {blocksTouches: false}", true, true},
      {"tag: x", "{}", "UiImage: {color: [0, 0, 0, 0]}", true, true},
      {"tag: x", "{}", "UiImage: {color: [0, 0, 0, 0.004]}", false, true},
      {"tag: x", "{}", "Blocker: {}", false, true},
      {"tag: x", "{interactable: false}", "tag: x", false, true},
      {"CanvasGroup: {interactable: false}", "{}", "tag: x", false, true},
      {"CanvasGroup: {alpha: 0}", "{}", "tag: x", false, false},
      {"scale: 0", "{}", "tag: x", false, false},
      {"active: false", "{}", "tag: x", false, false},
      {"Clipper: {}, RectTransform: {anchor: TopEdge, size: [0, 50]}", "{}", "tag: x", false, false},
      {"Canvas: {order: 1}", "{}", "Blocker: {}", true, true},
  };
  for (const auto& each : cases) {
    const std::string yaml = fmt::format(
        "{{Holder: {{{}, children: {{Ok: {{extends: ui/button, Button: {}}}}}}},"
        " Front: {{RectTransform: {{anchor: Fill}}, {}}}}}",
        each.holder, each.button, each.inFront);
    SCOPED_TRACE(yaml);
    const auto root = Show(yaml);
    // The world's origin is the middle of the screen, so the button lies under kMiddle even when
    // its holder is a strip along the top edge that clips it away.
    Counted(At<Button>(root, "Holder/Ok"))->Self().SetPosition(Vec3(0));
    EXPECT_EQ(static_cast<bool>(FindPressable("Holder/Ok")), each.pressable);

    clicks = 0;
    Do(FingerPressed{0, kMiddle});
    EXPECT_EQ(Touch::Fingers()[0].isOverUi, each.overUi);
    Do(FingerLifted{0});
    EXPECT_EQ(clicks, each.pressable ? 1 : 0);
    root->Destroy();
    app.Step();
  }
}

// The look sinks in 0.05 s and rises in 0.12 s, from the frame in which the finger comes or goes, and stays
// where it is between, with or without a call in each frame.
TEST_F(ControlTest, APressedButtonSinksAndRisesAtItsPace) {
  const auto root = Show("{Ok: {extends: ui/button, Button: {pressedScale: 0.5}}}");
  const auto button = At<Button>(root, "Ok");
  // Reads the scale from what the canvas hands out for drawing: the length of the matrix's first
  // column. It is 0 if the canvas does not visit the button.
  const auto drawnScale = [&] {
    float scale = 0;
    root->Get<Canvas>()->Visit([&](UiElement& element, const UiState& state) {
      if (&element == button.Get()) scale = glm::length(Vec3(state.worldToScreen[0]));
    });
    return scale;
  };
  app.Step();
  const float resting = drawnScale();
  // 0 at rest and 1 when fully sunk: at three quarters of the resting scale, (1 - 0.75) / 0.5
  // gives 0.5.
  const auto depth = [&] { return (1 - drawnScale() / resting) / 0.5f; };

  Do(FingerPressed{0, kMiddle});
  const float frame = Time::UnscaledDelta();
  EXPECT_NEAR(depth(), std::min(1.0f, frame / 0.05f), 1e-4);
  app.RunFor(0.5);
  EXPECT_NEAR(depth(), 1, 1e-6);
  Do(FingerLifted{0});
  EXPECT_NEAR(depth(), 1 - Time::UnscaledDelta() / 0.12f, 1e-4);
  app.RunFor(0.5);
  EXPECT_EQ(depth(), 0);
  EXPECT_FALSE(button->IsHeld());
}

TEST_F(ControlTest, OfEqualCanvasesTheOneShownLastIsInFront) {
  const auto first = Show("{A: {extends: ui/button}}");
  Show("{B: {extends: ui/button}}");
  EXPECT_TRUE(FindPressable("B") && !FindPressable("A"));
  // Both canvases have order 0 and both buttons lie in the middle. Being shown again counts as
  // being shown last.
  first->SetActive(false);
  first->SetActive(true);
  EXPECT_TRUE(FindPressable("A") && !FindPressable("B"));
}

TEST_F(ControlTest, AButtonMayVanishUnderTheFingerOrByItsOwnClick) {
  const auto behind = Counted(At<Button>(Show("{Ok: {extends: ui/button}}"), "Ok"));
  const char* closing = "{Ok: {extends: ui/button, Button: {onClick: [{target: .., call: Destroy}]}}}";
  const auto taken = Show(closing, 1);
  Do(FingerPressed{0, kMiddle});
  // The press began on the button that is now gone, so lifting over the one behind it is no click
  // there.
  taken->Destroy();
  app.Step();
  Do(FingerLifted{0});

  const auto closed = Show(closing, 1);
  Tap(kMiddle);
  EXPECT_FALSE(closed);
  EXPECT_EQ(clicks, 0);
  Tap(behind->PressPoint().value());
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlTest, AToggleReportsClicksButNotSilentChanges) {
  const auto root = Show("{Sound: {extends: ui/toggle}}");
  const auto toggle = At<Toggle>(root, "Sound");
  std::vector<bool> reported;
  toggle->onValueChanged.Add([&reported](bool on) { reported.push_back(on); });
  Tap(kMiddle);
  EXPECT_TRUE(root->FindChild("Sound/WhenOff")->ActiveSelf());
  // The silent change already turns the toggle on, so SetOn(true) changes nothing and reports
  // nothing.
  toggle->SetOnSilently(true);
  toggle->SetOn(true);
  EXPECT_FALSE(root->FindChild("Sound/WhenOff")->ActiveSelf());
  EXPECT_THAT(reported, testing::ElementsAre(false));
}

TEST_F(ControlTest, ADropdownOpensOnTheScreenAtItsChoiceAndClosesByChoosingOrTappingOutside) {
  const auto dropdown = At<Dropdown>(Show("{Pick: {extends: ui/dropdown, at: [0, -420]}}"), "Pick");
  std::vector<std::string> options;
  for (int i = 0; i < 30; ++i) options.push_back(fmt::format("Option {}", i));
  dropdown->SetOptions(options);
  dropdown->SetValueSilently(20);
  std::vector<int> reported;
  dropdown->onValueChanged.Add([&reported](int index) { reported.push_back(index); });

  Tap(dropdown->PressPoint().value());
  // The list opens scrolled to about choice 20, so option 0 is out of reach and option 22 can be
  // tapped at once.
  EXPECT_FALSE(FindPressable("Option 0"));
  Tap(FindPressable("Option 22")->PressPoint().value());
  EXPECT_FALSE(dropdown->IsOpen());
  EXPECT_EQ(dropdown->Caption()->GetText(), "Option 22");

  Tap(dropdown->PressPoint().value());
  ASSERT_TRUE(dropdown->IsOpen());
  Tap({10, 990});
  EXPECT_FALSE(dropdown->IsOpen());
  EXPECT_THAT(reported, testing::ElementsAre(22));
}

}  // namespace
}  // namespace morvane
