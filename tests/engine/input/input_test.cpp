/*
 * Tests how input events posted between frames turn into finger callbacks and into the key, wheel
 * and text state of a frame. A test posts events, steps the app once and compares the callbacks
 * raised in that step, in order. Events that would hide one another, such as a press and its
 * release, are spread over later frames, so many expectations run over several steps. Further
 * tests cover floods of events, lost focus, flicks and touches over the UI.
 */
#include "engine/input/input.h"

#include "engine/input/input_state.h"
#include "engine/input/touch.h"
#include "tests/support/app_test.h"

namespace morvane {
namespace {

using testing::ElementsAre;

// Launches the app and listens to the three finger callbacks, writing each as a line of text with
// the finger's id and the y of its position and delta. Tests therefore move fingers along y.
class InputTest : public AppTest {
 protected:
  InputTest() {
    app.Launch();
    Touch::OnFingerDown.Add([this](const Finger& finger) { Note("down", finger); });
    Touch::OnFingerUpdate.Add([this](const Finger& finger) { Note("update", finger); });
    Touch::OnFingerUp.Add([this](const Finger& finger) {
      Note("up", finger);
      lifted = finger;
    });
  }

  // Posts the events, and gives what the next frame raises.
  std::vector<std::string> Frame(std::initializer_list<InputEvent> events = {}) {
    for (const InputEvent& event : events) Input::Post(event);
    app.Step();
    // Emptying the list here keeps one frame's callbacks out of the next comparison.
    return std::exchange(raised, {});
  }

  // The finger as the latest up callback gave it, for what the text lines leave out, such as
  // cancellation.
  Finger lifted;

 private:
  void Note(std::string_view what, const Finger& finger) {
    raised.push_back(
        fmt::format("{} {} at {} by {}", what, finger.id, finger.screenPosition.y, finger.screenDelta.y));
  }

  std::vector<std::string> raised;
};

TEST_F(InputTest, GesturesBetweenTwoFramesAreSpreadOutAndNoneIsLost) {
  // The first frame shows the press where it landed. The second merges both moves into one step
  // from 10 to 40 and lifts, and the new press of the same finger waits for the third.
  EXPECT_THAT(Frame({FingerPressed{1, {0, 10}}, FingerMoved{1, {0, 15}}, FingerMoved{1, {0, 40}},
                     FingerLifted{1}, FingerPressed{1, {0, 7}}}),
              ElementsAre("down 1 at 10 by 0", "update 1 at 10 by 0"));
  EXPECT_THAT(Frame(), ElementsAre("update 1 at 40 by 30", "up 1 at 40 by 30"));
  EXPECT_THAT(Frame(), ElementsAre("down 1 at 7 by 0", "update 1 at 7 by 0"));
  EXPECT_THAT(Frame(), ElementsAre("update 1 at 7 by 0"));
}

// A thousand clicks between two frames, as a stuck button or a script makes them.
TEST_F(InputTest, AFloodOfClicksHoldsUpNoKeyNorOtherFingerAndIsSoonCaughtUp) {
  for (int click = 0; click < 1000; ++click) {
    // Finger 7 goes down behind 500 waiting clicks, yet must show up in the first frame along with
    // the key.
    if (click == 500) Input::Post(FingerPressed{7, {0, 70}});
    Input::Post(FingerPressed{kMouseFinger, {0, static_cast<float>(click)}});
    Input::Post(FingerMoved{kMouseFinger, {0, static_cast<float>(click) + 0.5f}});
    Input::Post(FingerLifted{kMouseFinger});
  }
  Input::Post(FingerLifted{7});
  EXPECT_THAT(
      Frame({KeyChanged{Key::F1, true}, KeyChanged{Key::F1, false}}),
      ElementsAre("down -1 at 0 by 0", "down 7 at 70 by 0", "update -1 at 0 by 0", "update 7 at 70 by 0"));
  EXPECT_TRUE(Input::WasPressed(Key::F1));

  // The clicks that were first to wait come in their order, each press with its own release, and no more.
  std::vector<std::string> raised;
  for (int frame = 0; frame < 10; ++frame) std::ranges::copy(Frame(), std::back_inserter(raised));
  // Of the thousand clicks two come through, those at 0 and 1. The rest are dropped, so ten frames
  // are more than enough to become quiet again.
  EXPECT_THAT(raised, ElementsAre("update -1 at 0.5 by 0.5", "update 7 at 70 by 0", "up -1 at 0.5 by 0.5",
                                  "up 7 at 70 by 0", "down -1 at 1 by 0", "update -1 at 1 by 0",
                                  "update -1 at 1.5 by 0.5", "up -1 at 1.5 by 0.5"));

  // Then a tap lands as a tap, and a hold as a hold.
  EXPECT_THAT(Frame({FingerPressed{kMouseFinger, {0, 5}}, FingerLifted{kMouseFinger}}),
              ElementsAre("down -1 at 5 by 0", "update -1 at 5 by 0"));
  EXPECT_THAT(Frame(), ElementsAre("update -1 at 5 by 0", "up -1 at 5 by 0"));
  Frame({FingerPressed{kMouseFinger, {0, 5}}});
  EXPECT_THAT(Frame({FingerMoved{kMouseFinger, {0, 9}}}), ElementsAre("update -1 at 9 by 4"));
  EXPECT_THAT(Frame({FingerLifted{kMouseFinger}}), ElementsAre("update -1 at 9 by 4", "up -1 at 9 by 4"));
}

// However much comes between two frames, what is kept stays within bounds, and every press and held key that
// the game has seen, or will see, still ends.
TEST_F(InputTest, AFullQueueStillEndsEveryPressAndHeldKey) {
  Frame({KeyChanged{Key::Shift, true}, FingerPressed{1, {0, 0}}});
  Input::Post(FingerPressed{2, {0, 0}});
  for (int event = 0; event < 20'000; ++event) {
    // The moves name fingers 0 to 49, of which just 1 and 2 are pressed. Escape ends on a release,
    // since the last event number, 19,999, is odd.
    Input::Post(FingerMoved{event % 50, {0, static_cast<float>(event)}});
    Input::Post(KeyChanged{Key::Escape, event % 2 == 0});
    Input::Post(WheelTurned{{0, 1}});
    Input::Post(TextTyped{"x"});
  }
  Input::Post(KeyChanged{Key::Shift, false});
  Input::Post(FingerLifted{1});
  Input::Post(FingerLifted{2});
  EXPECT_LT(InputState::Current().queue.size(), 1000u);

  // Finger 2 was pressed and lifted without a frame between, so its down and its up need separate
  // steps.
  app.Step(3);
  EXPECT_EQ(Touch::FingerCount(), 0);
  EXPECT_FALSE(Input::IsHeld(Key::Shift));
  EXPECT_FALSE(Input::IsHeld(Key::Escape));
}

TEST_F(InputTest, CountsFingersAndIgnoresThoseThatAreNotDown) {
  EXPECT_THAT(Frame({FingerMoved{kMouseFinger, {3, 4}}, FingerLifted{5}}), ElementsAre());
  // The mouse position follows moves even with no button down, though no finger callback is raised
  // for them.
  EXPECT_EQ(Input::MousePosition(), Vec2(3, 4));

  Frame({FingerPressed{1}, FingerPressed{2}});
  // A second press of a finger that is already down does not count it twice.
  Frame({FingerPressed{1}});
  EXPECT_EQ(Touch::FingerCount(), 2);
  Frame({FingerLifted{1}});
  EXPECT_EQ(Touch::FingerCount(), 1);
}

TEST_F(InputTest, AMouseFlickSurvivesAShortRestButNotALongOne) {
  const struct {
    FingerId id;
    int restingFrames;
    float delta;
  } cases[] = {{kMouseFinger, 0, 50}, {kMouseFinger, 4, 50}, {kMouseFinger, 20, 0}, {1, 0, 0}};
  for (const auto& [id, restingFrames, delta] : cases) {
    Frame({FingerPressed{id, {0, 0}}});
    Frame({FingerMoved{id, {0, 50}}});
    Frame({FingerMoved{id, {0, 51}}});
    app.Step(restingFrames);
    Frame({FingerLifted{id}});
    EXPECT_EQ(lifted.screenDelta.y, delta) << "finger " << id << " resting " << restingFrames;
  }
}

TEST_F(InputTest, LosingFocusLiftsFingersAndKeys) {
  Frame({KeyChanged{Key::Shift, true}, FingerPressed{kMouseFinger, {0, 0}}});
  Input::Post(FingerMoved{kMouseFinger, {0, 50}});
  app.SetFocus(false);

  // The move still waiting is delivered before the lift, but with no delta, so losing focus cannot
  // look like a flick.
  EXPECT_THAT(Frame(), ElementsAre("update -1 at 50 by 0", "up -1 at 50 by 0"));
  EXPECT_TRUE(lifted.cancelled);
  EXPECT_FALSE(Input::IsHeld(Key::Shift));
  // The real release arrives after the finger was already lifted, and must not raise a second up.
  EXPECT_THAT(Frame({FingerLifted{kMouseFinger}}), ElementsAre());
}

TEST_F(InputTest, AFingerKnowsWhetherItIsAndBeganOverTheUi) {
  Touch::SetUiTest([](Vec2 point) { return point.y > 100; });
  Frame({FingerPressed{1, {0, 200}}});
  EXPECT_TRUE(Touch::Fingers()[0].isOverUi);

  // The finger is judged again where it was lifted, at 50, while the place where it began, at 200,
  // is remembered separately.
  Frame({FingerMoved{1, {0, 50}}, FingerLifted{1}});
  EXPECT_FALSE(lifted.isOverUi);
  EXPECT_TRUE(lifted.startedOverUi);
}

TEST_F(InputTest, KeysWheelAndTextLastOneFrameUnlessIntercepted) {
  Frame({KeyChanged{Key::Escape, true}, KeyChanged{Key::Escape, false}, WheelTurned{{0, 1}},
         WheelTurned{{0, 2}}, TextTyped{"h"}, TextTyped{"é"}});
  // A key pressed and released within one frame still counts as pressed in it. Wheel turns add up,
  // 1 + 2 = 3, and typed pieces are joined.
  EXPECT_TRUE(Input::WasPressed(Key::Escape));
  EXPECT_EQ(Input::WheelNotches(), Vec2(0, 3));
  EXPECT_EQ(Input::TypedText(), "hé");

  // An event for which the interceptor returns true is kept from the game. The key beside it
  // passes.
  Input::SetInterceptor([](const InputEvent& event) { return std::holds_alternative<TextTyped>(event); });
  Frame({TextTyped{"x"}, KeyChanged{Key::F1, true}});
  EXPECT_FALSE(Input::WasPressed(Key::Escape));
  EXPECT_EQ(Input::WheelNotches(), Vec2(0));
  EXPECT_EQ(Input::TypedText(), "");
  EXPECT_TRUE(Input::WasPressed(Key::F1));

  // A repeated key-down without a release between is not a new press.
  Frame({KeyChanged{Key::F1, true}});
  EXPECT_FALSE(Input::WasPressed(Key::F1));
}

}  // namespace
}  // namespace morvane
