/*
 * Checks who is called when an event is raised, and in what order, while handlers are added,
 * removed, destroyed or throwing. Listeners record what they hear, so each expectation reads as a
 * history of calls. The later tests use a channel at namespace scope, whose handlers last for one
 * launch of the app, and add to it from several threads.
 */
#include "engine/core/event.h"

#include <thread>

#include "tests/support/app_test.h"

namespace morvane {
namespace {

using testing::ElementsAre;

struct Listener : Object {
  void Hear(int value) { heard.push_back(value); }
  void HearTwice(int value) { heard.push_back(2 * value); }
  std::vector<int> heard;
};

using EventTest = AppTest;

TEST_F(EventTest, RemovesOneHandlerByOwnerAndMethod) {
  Event<int> event;
  Listener first;
  Listener second;
  event.Add(&first, &Listener::Hear);
  event.Add(&first, &Listener::HearTwice);
  event.Add(&first, &Listener::Hear);
  event.Add(&second, &Listener::Hear);

  event.Raise(1);
  event.Remove(&first, &Listener::Hear);
  event.Raise(10);

  // Of the two equal handlers the later one went: 10 still comes before 20.
  EXPECT_THAT(first.heard, ElementsAre(1, 2, 1, 10, 20));
  EXPECT_THAT(second.heard, ElementsAre(1, 10));
}

TEST_F(EventTest, ARaiseCallsThoseWhoWereThereAndStillLive) {
  Event<int> event;
  Listener removed;
  Listener added;
  auto destroyed = std::make_unique<Listener>();
  // Runs first and, in the middle of the raise, empties the event, adds a newcomer and destroys a
  // listener that is still to be called. The raise goes on with the handlers it began with,
  // skipping the destroyed one, and the newcomer waits for the next raise.
  event.Add([&](int) {
    event.Clear();
    event.Add(&added, &Listener::Hear);
    destroyed.reset();
  });
  event.Add(destroyed.get(), &Listener::Hear);
  event.Add(&removed, &Listener::Hear);

  event.Raise(1);
  event.Raise(2);

  EXPECT_THAT(removed.heard, ElementsAre(1));
  EXPECT_THAT(added.heard, ElementsAre(2));
}

TEST_F(EventTest, ACopyOfTheHandlersIgnoresLaterChanges) {
  Event<int> event;
  Listener listener;
  event.Add(&listener, &Listener::Hear);
  const Callback<int> copy = event.Handlers();
  // Takes every handler of this owner, whichever method it names.
  event.RemoveAll(&listener);

  copy(7);

  EXPECT_FALSE(event.HasHandlers());
  EXPECT_THAT(listener.heard, ElementsAre(7));
}

TEST_F(EventTest, AHandlerThatThrowsIsLoggedAndTheRestRun) {
  app.Launch();
  Event<int> event;
  Listener listener;
  event.Add(&listener, [](int) { throw std::runtime_error("oops"); });
  event.Add(&listener, &Listener::Hear);

  event.Raise(1);

  // The log line is tagged with the type of the handler's owner.
  EXPECT_EQ(app.Logged().Take("[Listener] oops"), 1);
  EXPECT_THAT(listener.heard, ElementsAre(1));
}

// Both are const because they are handles: what they lead to changes, and is made anew at each
// launch.
const StaticEvent<int> kChannel;
const PerRun<int> kCounter{[] { return 5; }};

TEST_F(EventTest, StaticsStartEveryRunAfresh) {
  Listener listener;
  app.Launch();
  kChannel.Add(&listener, &Listener::Hear);
  // Counts 5 up to 6 and raises that, so the listener hears 6.
  kChannel.Raise(++*kCounter);

  app.Launch();

  EXPECT_FALSE(kChannel.HasHandlers());
  EXPECT_EQ(*kCounter, 5);
  EXPECT_THAT(listener.heard, ElementsAre(6));
}

using EventThreads = AppTest;

TEST_F(EventThreads, OthersSubscribeWhileTheMainThreadRaises) {
  app.Launch();
  int calls = 0;
  {
    const auto subscribe = [&] {
      for (int i = 0; i < 100; ++i) kChannel.Add([&](int step) { calls += step; });
    };
    const std::jthread one(subscribe);
    const std::jthread other(subscribe);
    // Raising 0 leaves the sum at 0 however many handlers have arrived by then.
    for (int i = 0; i < 100; ++i) kChannel.Raise(0);
  }
  // Both threads are joined by now, so this reaches 2 * 100 handlers, each adding 1.
  kChannel.Raise(1);
  EXPECT_EQ(calls, 200);
}

}  // namespace
}  // namespace morvane
