/*
 * Runs coroutines frame by frame and compares the traces they leave with the order in which their
 * waits should end. The fixture's routines append to shared lists of notes and frame numbers; a
 * test starts some of them, steps the application and then reads the lists, where a missing note
 * shows that a routine was stopped. The tests on real threads check instead where results arrive
 * and that a relaunch does not wait for a running job.
 */
#include "engine/core/routine.h"

#include <latch>
#include <thread>

#include "engine/core/time.h"
#include "engine/core/workers.h"
#include "tests/support/app_test.h"

namespace morvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RoutineTest : public AppTest {
 protected:
  RoutineTest() { app.Launch(); }

  Routine NoteAfter(Wait wait, std::string note) {
    co_await wait;
    notes.push_back(note);
  }

  Routine EveryKindOfWait() {
    const auto note = [this] { frames.push_back(Time::FrameCount()); };
    note();
    co_await NextFrame();
    note();
    co_await EndOfFrame();
    note();
    co_await EndOfFrame();
    note();
    co_await Seconds(0.5f);
    note();
    co_await Until([] { return Time::FrameCount() >= 40; });
    note();
    co_await NoteAfter(NextFrame(), "inner");
    note();
    co_await Routines::Start(NoteAfter(Seconds(0.1f), "beside"));
    note();
  }

  Routine StopOuterAfter(Wait wait) {
    co_await wait;
    outer.Stop();
    notes.push_back("step finished");
  }

  Routine Await(Routine inner) {
    co_await inner;
    notes.push_back("outer went on");
  }

  // Unlike Await, this starts the other routine on its own and waits through its handle, so
  // stopping has to work for both ways of waiting.
  Routine AwaitStarted(Routine other) {
    co_await Routines::Start(std::move(other));
    notes.push_back("outer went on");
  }

  Routine AwaitTask(Task<std::string> task) { notes.push_back(co_await task); }

  // Stops itself in the middle of a step: the step runs to its next wait, and nothing after it runs.
  Routine StopSelf() {
    co_await NextFrame();
    outer.Stop();
    notes.push_back("step finished");
    co_await NoteAfter(NextFrame(), "inner after the stop");
    notes.push_back("went on after the stop");
  }

  static Routine Throw() {
    co_await NextFrame();
    throw std::runtime_error("oops");
  }

  std::vector<std::string> notes;
  std::vector<uint64_t> frames;
  // Set only when Start returns, so the routines that stop it wait a frame first.
  RoutineHandle outer;
};

// The first EndOfFrame still falls in frame 1, the second in frame 2. Half a second is 30 frames,
// so the next note comes in frame 32, and Until then holds out for frame 40.
TEST_F(RoutineTest, EachWaitEndsInItsFrame) {
  Routines::Start(EveryKindOfWait());
  app.RunFor(1);
  EXPECT_THAT(frames, ElementsAre(0, 1, 1, 2, 32, 40, 41, 48));
}

TEST_F(RoutineTest, OnlyRealTimeGoesOnWhileTheGameIsStopped) {
  Time::SetScale(0);
  Routines::Start(NoteAfter(Seconds(1), "game"));
  Routines::Start(NoteAfter(RealSeconds(1), "real"));
  Routines::Start(NoteAfter(NextFrame(), "frame"));
  app.RunFor(5);
  EXPECT_THAT(notes, ElementsAre("frame", "real"));
}

TEST_F(RoutineTest, CanBeStoppedFromInsideOrByWhatItWaitsFor) {
  outer = Routines::Start(Await(StopOuterAfter(NextFrame())));
  app.Step(3);
  outer = Routines::Start(AwaitStarted(StopOuterAfter(NextFrame())));
  app.Step(3);
  outer = Routines::Start(StopSelf());
  app.Step(3);
  EXPECT_THAT(notes, ElementsAre("step finished", "step finished", "step finished"));
  EXPECT_FALSE(outer.Running());
}

// The first two depend on the host and must end with it. The third has no host, so only its Stop
// keeps it from running.
TEST_F(RoutineTest, EndsWithItsHostAndDelayedCallsCanBeCancelled) {
  auto host = std::make_unique<Object>();
  const auto note = [this] { notes.push_back("called"); };
  Routines::Start(*host, NoteAfter(Seconds(1), "hosted"));
  CallAfter(Seconds(1), {host.get(), note});
  CallAfter(Seconds(1), note).Stop();
  host.reset();
  app.RunFor(2);
  EXPECT_THAT(notes, IsEmpty());
}

TEST_F(RoutineTest, AThrowEndsTheWholeRoutineButNotTheFrame) {
  Routines::Start(Await(Throw()));
  Routines::Start(NoteAfter(NextFrame(), "other"));
  app.Step(2);
  EXPECT_EQ(app.Logged().Take("oops"), 1);
  EXPECT_THAT(notes, ElementsAre("other"));
}

TEST_F(RoutineTest, TasksGiveTheirResultOrTheirError) {
  Routines::Start(AwaitTask(Workers::Run([] { return std::string("result"); })));
  Routines::Start(AwaitTask(Workers::Run([]() -> std::string { throw std::runtime_error("oops"); })));
  // Even a finished job hands over its result only during a step, so nothing may be noted yet.
  EXPECT_THAT(notes, IsEmpty());
  app.Step();
  EXPECT_THAT(notes, ElementsAre("result"));
  EXPECT_EQ(app.Logged().Take("oops"), 1);
}

class WorkerThreads : public AppTest {
 protected:
  WorkerThreads() {
    app.setup.realThreads = true;
    app.Launch();
  }
};

// The callbacks run on the main thread, so a plain int can count them. They refer to local
// variables, which is why the test waits for all 50.
TEST_F(WorkerThreads, ResultsArriveOnTheMainThread) {
  const std::thread::id mainThread = std::this_thread::get_id();
  int arrived = 0;
  for (int i = 0; i < 50; ++i) {
    Workers::Run([] { return std::this_thread::get_id(); }).Then([&](const Task<std::thread::id>& task) {
      EXPECT_NE(task.Result(), mainThread);
      EXPECT_EQ(std::this_thread::get_id(), mainThread);
      ++arrived;
    });
  }
  EXPECT_TRUE(app.WaitFor([&] { return arrived == 50; }));
}

TEST_F(WorkerThreads, QuittingDoesNotWaitForAJob) {
  // The job shares ownership of the latches, so they stay valid however long it runs.
  const auto begun = std::make_shared<std::latch>(1);
  const auto release = std::make_shared<std::latch>(1);
  const Task<> job = Workers::Run([begun, release] {
    begun->count_down();
    release->wait();
  });
  // Waiting here makes sure that the job is running, and not merely queued, when the relaunch ends
  // the first session.
  begun->wait();

  app.Launch();
  EXPECT_FALSE(job.Done());
  release->count_down();
  EXPECT_TRUE(app.WaitFor([&] { return job.Done(); }));
}

}  // namespace
}  // namespace morvane
