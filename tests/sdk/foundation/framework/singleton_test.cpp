/*
 * Covers the pieces that start-up state rests on: a Subject that notifies subscribers, a component
 * singleton that is found or made on demand, and asynchronous singletons that report more than
 * once. Plain and InScene share the same wavering start-up, so any difference in what their
 * waiters hear comes from their base class.
 */
#include "sdk/foundation/framework/async_singleton.h"
#include "tests/sdk/support/sdk_test.h"

namespace morvane::sdk {
namespace {

using enum InitializationResult;
using testing::ElementsAre;
using testing::Pair;

class Keeper final : public SingletonBehaviour<Keeper> {};

// Reports a failure and then a success.
template <class Base>
class Wavering : public Base {
  // Both reports arrive before Initialize returns, the failure first.
  void OnInitialize(ResultCallback setResult) override {
    setResult(FailedToInitialize);
    setResult(Initialized);
  }
};

class Plain final : public Wavering<AsyncSingleton<Plain>> {};
class InScene final : public Wavering<AsyncSingletonBehaviour<InScene>> {};

using SingletonTest = SdkTest;

TEST(Subject, TellsANewSubscriberAtOnceAndEverySubscriberOfRealChanges) {
  std::vector<std::pair<bool, int>> heard;
  const Subject<int>::SubscriptionCallback note = [&](bool init, int value) {
    heard.emplace_back(init, value);
  };
  // The same callback is added twice and a null one is ignored. Setting 1 again changes nothing, 2
  // is heard twice, and Unsubscribe removes just one of the two entries, so 3 is heard once.
  Subject<int> subject(1);
  subject.Subscribe(note);
  subject.Subscribe(note);
  subject.Subscribe(nullptr);
  subject.SetValue(1);
  subject.SetValue(2);
  subject.Unsubscribe(note);
  subject.SetValue(3);
  EXPECT_THAT(heard,
              ElementsAre(Pair(true, 1), Pair(true, 1), Pair(false, 2), Pair(false, 2), Pair(false, 3)));
}

TEST_F(SingletonTest, AComponentIsFoundOrElseMadeToOutliveTheScene) {
  WriteContent("scenes/First.yaml", "children: {}");
  app.setup.scenes = {"First"};
  app.Launch();
  // No Keeper exists yet, so this call makes one on an object named "[Keeper]". Getting the same
  // one after the scene load shows that it was not tied to the scene.
  const Ref<Keeper> made = Keeper::Instance();
  Scenes::Load("First");
  ASSERT_TRUE(app.RunUntil([] { return Scenes::IsLoaded("First"); }));
  app.Step(5);
  EXPECT_EQ(made->Self().Name(), "[Keeper]");
  EXPECT_EQ(Keeper::Instance(), made);

  app.Launch();
  const Ref<Keeper> placed = SceneObject::Create("Placed")->Add<Keeper>();
  EXPECT_EQ(Keeper::Instance(), placed);
}

TEST_F(SingletonTest, NoComponentIsMadeOnceOneHasBeenDestroyed) {
  app.Launch();
  SceneObject::Create("Placed")->Add<Keeper>()->Self().Destroy();
  app.Step();
  // Having had a Keeper and lost it is different from never having had one: Instance() now gives
  // null and logs it.
  EXPECT_FALSE(Keeper::Instance());
  EXPECT_TRUE(app.Logged().Contains("Keeper has already destroyed, returning null."));
}

TEST_F(SingletonTest, OnlyTheFirstReportReleasesWaitersAndOnlyAComponentTakesALaterOne) {
  app.Launch();
  std::vector<std::string> heard;
  const ResultCallback note = [&](InitializationResult result) { heard.push_back(EnumName(result)); };
  Plain::Initialize();
  Plain::WhenReady(note);
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("FailedToInitialize"));

  InScene::WhenReady(note);
  InScene::WhenInitialized([&] { heard.emplace_back("succeeded"); });
  InScene::WhenFailedToInitialize([&] { heard.emplace_back("failed"); });
  EXPECT_FALSE(InScene::IsReady());
  InScene::Initialize();
  // By now the later success has replaced the failure, so a new waiter hears Initialized. The
  // earlier WhenInitialized waiter is not called by that second report, which is why "succeeded"
  // is missing from the list.
  InScene::WhenReady(note);
  EXPECT_THAT(heard, ElementsAre("FailedToInitialize", "failed", "Initialized"));
}

}  // namespace
}  // namespace morvane::sdk
