/*
 * Drives a real SDL window with pushed events and checks what the engine's input, screen, frame
 * and deep link calls report. A script is a coroutine: Run starts it, the window's loop takes the
 * events it pushed, and the script reads the result after the next frame. SIGTERM then ends the
 * loop so that the test can make its last checks. The frame pacer needs no window and is given
 * made-up times.
 */
#include "engine/window/window.h"

#include <SDL.h>

#include <csignal>
#include <thread>

#include "engine/core/frame.h"
#include "engine/core/time.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/input/touch.h"
#include "engine/io/deep_links.h"
#include "tests/support/app_test.h"

namespace morvane {
namespace {

using testing::ElementsAre;

// SDL copies the event into its queue, so the address of a parameter will do.
void Push(SDL_Event event) {
  SDL_PushEvent(&event);
}

void PushWindowEvent(SDL_WindowEventID kind) {
  Push({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(kind)}});
}

// A real window on a driver that needs no display. It is wider than the game, whose area starts at x = 100.
// The game launches on a thread of its own while the window opens.
class WindowThreadsTest : public AppTest {
 protected:
  WindowThreadsTest() {
    Open(app.setup);
    Screen::SetTargetFrameRate(std::numeric_limits<int>::max());
  }

  void Open(const AppSetup& setup) {
    // The old window goes before the hint is set, as SDL reads the driver hint when video starts.
    // Should the new one throw, the optional stays empty.
    window.reset();
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    window.emplace(setup, WindowOptions{.size = glm::ivec2(500, 400)});
  }

  // Runs the window until the script, and then SIGTERM, have had their say.
  void Run(Routine script) {
    Routines::Start(ThenTerminate(std::move(script)));
    window->Run();
  }

  std::optional<Window> window;

 private:
  static Routine ThenTerminate(Routine script) {
    co_await EndOfFrame();
    co_await script;
    std::raise(SIGTERM);
  }
};

Routine UseMouseTouchAndKeys() {
  // The right button adds no finger, the left one does. The window point (125, 100) becomes (125 -
  // 100, 400 - 100) = (25, 300), as the play area counts y from the bottom.
  Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 1, .y = 1}});
  Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 125, .y = 100}});
  Push({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_ESCAPE}}});
  co_await NextFrame();
  EXPECT_TRUE(Input::WasPressed(Key::Escape));
  EXPECT_EQ(Touch::FingerCount(), 1);
  EXPECT_EQ(Input::MousePosition(), Vec2(25, 300));

  Push({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.5f, .y = 0.5f}});
  co_await NextFrame();
  EXPECT_EQ(Touch::FingerCount(), 2);

  // This event leaves x and y at 0, left of the play area, and must still lift the finger.
  Push({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT}});
  co_await NextFrame();
  EXPECT_EQ(Touch::FingerCount(), 1);

  // Finger 7 never sent an up event, so losing focus has to drop it.
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  co_await NextFrame();
  EXPECT_EQ(Touch::FingerCount(), 0);
}

TEST_F(WindowThreadsTest, EventsBecomeFingersAndKeysInThePlayArea) {
  EXPECT_EQ(Screen::Size(), Vec2(300, 400));
  Run(UseMouseTouchAndKeys());
}

Routine Minimise() {
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  co_await NextFrame();
}

TEST_F(WindowThreadsTest, MinimisingPausesTheGameUntilItIsRestored) {
  const uint64_t shown = Time::FrameCount();
  std::vector<std::pair<bool, uint64_t>> pauses;
  Frame::PauseChanged.Add([&](bool paused) {
    pauses.emplace_back(paused, Time::FrameCount());
    // The restore is pushed from the handler because the script is waiting for a frame, and none
    // is counted while paused: both entries carry shown + 1.
    if (paused) PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  });
  Run(Minimise());
  EXPECT_THAT(pauses, ElementsAre(std::pair(true, shown + 1), std::pair(false, shown + 1)));
}

TEST_F(WindowThreadsTest, TheGameLaunchesAndMakesItsFirstFrameWhileTheWindowOpens) {
  std::thread::id launchedOn;
  AppSetup setup = app.setup;
  setup.hooks.push_back({LoadStage::Earliest, [&launchedOn] { launchedOn = std::this_thread::get_id(); }});
  // Each frame is drawn into a window on show.
  std::vector<bool> drawnOnShow;
  setup.hooks.push_back({LoadStage::Earliest, [&] {
                           Frame::Draw.Add([&] {
                             if (SDL_Window* drawnInto = SDL_GL_GetCurrentWindow()) {
                               drawnOnShow.push_back(SDL_GetWindowFlags(drawnInto) & SDL_WINDOW_SHOWN);
                             }
                           });
                         }});
  Open(setup);
  EXPECT_NE(launchedOn, std::thread::id());
  EXPECT_NE(launchedOn, std::this_thread::get_id());
  EXPECT_THAT(drawnOnShow, testing::Contains(true));
  EXPECT_THAT(drawnOnShow, testing::Not(testing::Contains(false)));

  // And from then on, on this thread.
  std::thread::id steppedOn;
  Run([](std::thread::id& on) -> Routine {
    on = std::this_thread::get_id();
    co_return;
  }(steppedOn));
  EXPECT_EQ(steppedOn, std::this_thread::get_id());
}

TEST_F(WindowThreadsTest, AFailedLaunchFailsTheWindowAndLeavesNoneOpen) {
  AppSetup failing = app.setup;
  failing.backends.push_back([] { throw std::runtime_error("No sound card"); });
  // EXPECT_THROW checks only the type, so the inner handler checks the message and throws on.
  EXPECT_THROW(
      {
        try {
          Open(failing);
        } catch (const std::runtime_error& error) {
          EXPECT_STREQ(error.what(), "No sound card");
          throw;
        }
      },
      std::runtime_error);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  Open(app.setup);
  EXPECT_EQ(Screen::Size(), Vec2(300, 400));
}

TEST(FramePacer, KeepsTheRateThroughALateFrameButDoesNotRaceAfterAStall) {
  // At 4 a second a frame is due each 0.25. After 100.25 come 100.5 and 100.75, so the late frame
  // at 100.625 is followed by a wait of 100.75 - 100.6875 = 0.0625. At 110 the schedule starts
  // anew, and the next frame is due at 110.25.
  FramePacer pacer;
  EXPECT_EQ(pacer.SecondsToWait(100, 4), 0);
  EXPECT_EQ(pacer.SecondsToWait(100.125, 4), 0.125);
  EXPECT_EQ(pacer.SecondsToWait(100.625, 4), 0);
  EXPECT_EQ(pacer.SecondsToWait(100.6875, 4), 0.0625);
  EXPECT_EQ(pacer.SecondsToWait(110, 4), 0);
  EXPECT_EQ(pacer.SecondsToWait(110, 4), 0.25);
}

Routine DropAFileAndALink() {
  // The receiver of an SDL drop event frees its string, so it needs a copy from SDL's allocator.
  Push({.drop = {.type = SDL_DROPFILE, .file = SDL_strdup("/home/notes:1.txt")}});
  Push({.drop = {.type = SDL_DROPTEXT, .file = SDL_strdup("game://level/3")}});
  co_await NextFrame();
}

TEST_F(WindowThreadsTest, ADroppedLinkIsADeepLink) {
  std::vector<std::string> links;
  DeepLinks::Activated.Add([&](const std::string& link) { links.push_back(link); });
  Run(DropAFileAndALink());
  EXPECT_THAT(links, ElementsAre("game://level/3"));
}

}  // namespace
}  // namespace morvane
