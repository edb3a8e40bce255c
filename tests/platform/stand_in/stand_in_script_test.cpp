#include "platform/stand_in/stand_in_script.h"

#include "tests/support/app_test.h"

namespace morvane::platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StandInScriptTest : public AppTest {
 protected:
  StandInScriptTest() { app.Launch(); }

  void Ask(const std::string& operation) {
    script->Answer(operation, [this, operation, mainThread = std::this_thread::get_id()](bool ok) {
      const bool elsewhere = std::this_thread::get_id() != mainThread;
      answers.push_back(operation + (ok ? "" : " failed") + (elsewhere ? " elsewhere" : ""));
    });
  }

  std::vector<std::string> answers;
  std::unique_ptr<StandInScript> script = std::make_unique<StandInScript>();
};

using StandInScriptThreads = StandInScriptTest;

TEST_F(StandInScriptTest, AnswersAsItWasToldAndNeverWithinTheCallOrAfterItsEnd) {
  // The first load uses up the one-off failure and the second falls to the lasting 2-second delay,
  // so 1.9 seconds bring "load failed" and "show", and the later minute only "load".
  script->Next("load", {.fails = true});
  script->Always("load", {.delay = 2});
  script->Always("lost", {.neverAnswers = true});
  for (const char* operation : {"load", "load", "lost", "show"}) Ask(operation);
  EXPECT_THAT(answers, IsEmpty());

  app.RunFor(1.9);
  EXPECT_THAT(std::exchange(answers, {}), ElementsAre("load failed", "show"));
  app.RunFor(60);
  EXPECT_THAT(std::exchange(answers, {}), ElementsAre("load"));

  Ask("show");
  // An answer still pending must die with the script, so two frames later nothing is heard.
  script.reset();
  app.Step(2);
  EXPECT_THAT(answers, IsEmpty());
}

TEST_F(StandInScriptThreads, AnswersFromAnotherThreadKeepTheirOrderAndAreOverByTheNextFrame) {
  script->Otherwise({.fromAnotherThread = true});
  Ask("load");
  Ask("show");
  app.Step(2);
  EXPECT_THAT(answers, ElementsAre("load elsewhere", "show elsewhere"));
}

}  // namespace
}  // namespace morvane::platform
