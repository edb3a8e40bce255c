/*
 * Exercises the console through the same input a player gives, posted keys and touches, and reads
 * results from the list of rows, from captured screens and from the variables that rows edit. Rows
 * come singly or in containers that are shown and hidden. The console reacts to its key only after
 * Initialize, and input needs a few frames to arrive, so the helpers step the app after posting.
 */
#include "engine/console/debug_console.h"

#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/input/touch.h"
#include "engine/sdl/screenshot.h"
#include "tests/support/app_test.h"

namespace morvane {
namespace {

using testing::ElementsAre;

class DebugConsoleTest : public AppTest {
 protected:
  DebugConsoleTest() { app.Launch(); }

  static std::vector<std::string> Listed() {
    std::vector<std::string> names;
    for (const ConsoleCategory& category : DebugConsole::Categories()) {
      // Keeps the console's own order, as that order is what the tests check.
      for (const ConsoleRow& row : category.rows) names.push_back(category.name + "." + row.name);
    }
    return names;
  }

  void Press(Key key) {
    Input::Post(KeyChanged{key, true});
    Input::Post(KeyChanged{key, false});
    app.Step(3);
  }

  // Taps the value side of a row of the first category.
  void TapRow(int index) {
    // Rows are 32 units apart and the first is tapped at 80, so row 2 is at 144, scaled by the
    // density. Screen positions count from the bottom, hence the subtraction below.
    const float fromTop = (80 + 32 * static_cast<float>(index)) * Screen::Density();
    Input::Post(FingerPressed{0, {Screen::Size().x * 0.57f, Screen::Size().y - fromTop}});
    Input::Post(FingerLifted{0});
    app.Step(4);
  }
};

TEST_F(DebugConsoleTest, ListsShownRowsByCategoryThenPriorityThenArrival) {
  const auto extra = std::make_shared<OptionContainer>();
  DebugConsole::Add(ConsoleRow::Button("B", "second", {}));
  DebugConsole::Add(ConsoleRow::Button("B", "first", {}, std::numeric_limits<int>::min()));
  DebugConsole::ShowContainer(extra);
  // Showing a container twice lists its rows once, and a single hide takes them away.
  DebugConsole::ShowContainer(extra);
  // The rows are filled in after the container is shown, so the console has to read them live.
  // "other" has priority 9 and arrives last but is listed first, since category goes before
  // priority.
  extra->rows = {ConsoleRow::Button("B", "third", {}), ConsoleRow::Button("A", "other", {}, 9)};
  EXPECT_THAT(Listed(), ElementsAre("A.other", "B.first", "B.second", "B.third"));

  DebugConsole::HideContainer(extra);
  EXPECT_THAT(Listed(), ElementsAre("B.first", "B.second"));
  EXPECT_TRUE(DebugConsole::Find("B", "first") && !DebugConsole::Find("B", "third"));
}

TEST_F(DebugConsoleTest, OpensOnlyOnceInitializedAndThenKeepsInputFromTheGame) {
  int touches = 0;
  Touch::OnFingerDown.Add([&touches](const Finger&) { ++touches; });
  Press(Key::F1);
  EXPECT_FALSE(DebugConsole::IsOpen());

  DebugConsole::Initialize();
  // Taken after Initialize, so that the comparisons below differ by the opening of the console
  // alone.
  const Bitmap closed = CaptureScreen();
  Press(Key::F1);
  EXPECT_FALSE(CaptureScreen().pixels == closed.pixels);
  TapRow(0);
  EXPECT_EQ(touches, 0);

  Press(Key::F1);
  // Closing has to leave no trace on the screen, pixel for pixel.
  EXPECT_TRUE(CaptureScreen().pixels == closed.pixels);
  TapRow(0);
  EXPECT_EQ(touches, 1);
}

TEST_F(DebugConsoleTest, RowsAreEditedByTouchAndKeysAndMayRemoveThemselves) {
  bool flag = false;
  int level = 1;
  const auto rows = std::make_shared<OptionContainer>();
  rows->rows = {
      ConsoleRow::Value<bool>(
          "Game", "Flag", [&] { return flag; }, [&](bool value) { flag = value; }),
      ConsoleRow::Value<int>(
          "Game", "Level", [&] { return level; }, [&](int value) { level = value; }),
      ConsoleRow::Button("Game", "Clear", [&] { rows->rows.clear(); }),
      ConsoleRow::Value<std::string>("Game", "Broken", []() -> std::string { throw std::logic_error("no"); }),
  };
  // The lambdas hold the container by reference; a copy of the pointer would make it own itself.
  // The row whose getter throws must not keep the others from working.
  DebugConsole::ShowContainer(rows);
  DebugConsole::Initialize();
  Press(Key::F1);

  TapRow(0);
  EXPECT_TRUE(flag);
  TapRow(1);
  Input::Post(TextTyped{"57"});
  Press(Key::Enter);
  // The typed text replaces the old value: appending to 1 would give 157.
  EXPECT_EQ(level, 57);
  // This button's handler clears the very list that holds the button while it is running.
  TapRow(2);
  EXPECT_THAT(Listed(), ElementsAre());
}

}  // namespace
}  // namespace morvane
