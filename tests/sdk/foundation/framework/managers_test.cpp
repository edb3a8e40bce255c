/*
 * Exercises the managers that depend on the app's main loop: queued work, timeouts, saving on
 * pause, the back key and reachability. The fixture launches the app in its constructor; a test
 * then moves time or the device's state through app. Apart from the thread test, each one compares
 * the strings its callbacks left in heard, where order and repeats count as much as content.
 */
#include <thread>

#include "engine/core/time.h"
#include "sdk/foundation/framework/managers/engine_main_thread_dispatcher.h"
#include "sdk/foundation/framework/managers/global_events_manager.h"
#include "sdk/foundation/framework/managers/internet_connection_manager.h"
#include "sdk/foundation/framework/managers/pause_state_manager.h"
#include "sdk/foundation/framework/managers/timeout_manager.h"
#include "tests/sdk/support/sdk_test.h"

namespace morvane::sdk {
namespace {

using Dispatcher = EngineMainThreadDispatcher;
using testing::ElementsAre;
using testing::IsEmpty;

class ManagersTest : public SdkTest {
 protected:
  ManagersTest() { app.Launch(); }

  Callback<> Note(std::string text) {
    return [this, text] { heard.push_back(text); };
  }

  std::vector<std::string> heard;
};

using DispatcherThreads = ManagersTest;

TEST_F(ManagersTest, TheDispatcherDrainsItsWholeQueueInOrderWhateverThrows) {
  // The nested action joins the end of the queue while it is being drained. It therefore runs in
  // the same step, but after "last", which was already waiting.
  Dispatcher::Enqueue([this] { Dispatcher::Enqueue(Note("nested")); });
  Dispatcher::Enqueue([] { throw std::runtime_error("Logged"); });
  // An exception from EnqueueAsync comes back out of Result(), whereas one from plain Enqueue ends
  // up in the log. Neither stops the actions behind it.
  const Task<bool> failed = Dispatcher::EnqueueAsync([] { throw std::range_error("Handed back"); });
  const Task<bool> done = Dispatcher::EnqueueAsync(Note("last"));
  EXPECT_THAT(heard, IsEmpty());

  app.Step();
  EXPECT_THAT(heard, ElementsAre("last", "nested"));
  EXPECT_TRUE(done.Result());
  EXPECT_THROW(failed.Result(), std::range_error);
  EXPECT_EQ(app.Logged().Take("Logged"), 1);
}

TEST_F(DispatcherThreads, WorkFromManyThreadsRunsOnTheMainThreadInEachThreadsOrder) {
  constexpr int kActions = 500;
  // One counter for each producing thread. The counters change only inside the queued actions,
  // which run on the main thread, so plain ints need no lock; count++ == i then proves that a
  // thread's actions kept their order.
  std::array<int, 4> done{};
  const std::thread::id mainThread = std::this_thread::get_id();
  std::vector<std::jthread> threads;
  for (int& count : done) {
    threads.emplace_back([&count, mainThread] {
      for (int i = 0; i < kActions; ++i) {
        Dispatcher::Enqueue([&count, mainThread, i] {
          EXPECT_EQ(std::this_thread::get_id(), mainThread);
          EXPECT_EQ(count++, i);
        });
      }
    });
  }
  EXPECT_TRUE(app.WaitFor([&] { return std::ranges::min(done) == kActions; }));
}

TEST_F(ManagersTest, ATimeoutCallsEachListenerOnceOnRealTimeAndLatecomersAtOnce) {
  // With scaled time at a standstill, only real time can make the timeout fire.
  Time::SetScale(0);
  const Callback<> twice = Note("twice");
  const Callback<> stopped = Note("stopped");
  for (const Callback<>& listener : {twice, twice, stopped})
    TimeoutManager::StartListeningForTimeout("A", listener);
  TimeoutManager::StopListeningForTimeout("A", stopped);
  app.RunFor(3);
  // The wait is not counted from here: 3 + 6.9 = 9.9 seconds are still silent, and 10.1 are not.
  // Ten seconds from this call end at 13, which the run up to 13.1 covers.
  TimeoutManager::CreateContext("A", 10);
  app.RunFor(6.9);
  EXPECT_THAT(heard, IsEmpty());

  app.RunFor(0.2);
  TimeoutManager::StartListeningForTimeout("A", Note("late"));
  EXPECT_THAT(heard, ElementsAre("twice", "late"));

  app.RunFor(3);  // The second timer finds nobody.
  // A reset clears the timed-out state without starting a new countdown, so even a fresh listener
  // hears nothing in 20 seconds.
  TimeoutManager::ResetTimeout("A");
  TimeoutManager::StartListeningForTimeout("A", Note("after the reset"));
  app.RunFor(20);
  EXPECT_FALSE(TimeoutManager::HasTimedOut("A"));
  EXPECT_THAT(heard, ElementsAre("twice", "late"));
}

TEST_F(ManagersTest, SaveIsRaisedAtEachRealChangeOfPauseAndAtQuit) {
  GlobalEventsManager::Save.Subscribe(
      [this] { heard.emplace_back(PauseStateManager::Paused() ? "paused" : "running"); });
  // Four signals make only two real changes of pause. The recorded words also show that Paused()
  // already has its new value when Save is raised.
  app.SetFocus(false);
  app.SetPaused(true);
  app.SetPaused(false);
  app.SetFocus(true);
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("paused", "running"));

  EXPECT_THROW(PauseStateManager::SetExternalPauseStateGetter(nullptr), std::invalid_argument);
  // From here the getter decides instead of the focus, so losing focus saves nothing. Quitting
  // saves regardless.
  PauseStateManager::SetExternalPauseStateGetter([] { return false; });
  app.SetFocus(false);
  EXPECT_THAT(heard, IsEmpty());
  app.Quit();
  EXPECT_THAT(heard, ElementsAre("running"));
}

TEST_F(ManagersTest, OnePressOfTheBackKeyTellsEveryListenerTheSameOwner) {
  auto& backKey = GlobalEventsManager::OnSystemBackButtonClickedOnAndroid;
  // Clears the owner before the second listener runs. That one must still hear "Popup", so the
  // owner has to be read once for each press, ahead of the calls.
  backKey.Add([](const std::string&) { GlobalEventsManager::SetActiveUI(""); });
  backKey.Add([this](const std::string& owner) { heard.push_back(owner); });
  GlobalEventsManager::SetActiveUI("Popup");
  PressBackKey();
  PressBackKey();
  EXPECT_THAT(heard, ElementsAre("Popup", ""));
  EXPECT_TRUE(app.Logged().Contains("[Global Events Manager] Sending closing signal for Popup"));
}

TEST_F(ManagersTest, ReachabilityIsPolledAndOnlyAChangeIsAnnounced) {
  InternetConnectionManager::NetworkReachabilityChanged.Add(
      [this](NetworkReachability value) { heard.push_back(EnumName(value)); });
  io.network->reachability = NetworkReachability::NotReachable;
  // The change goes unnoticed for at least 1.9 seconds because the state is polled. The following
  // ten seconds hold further polls but no second announcement.
  app.RunFor(1.9);
  EXPECT_TRUE(InternetConnectionManager::IsReachable());
  app.RunFor(10);
  EXPECT_THAT(heard, ElementsAre("NotReachable"));
}

}  // namespace
}  // namespace morvane::sdk
