/*
 * Runs the start-up shared by modules, services and bridges on small types whose outcome the test
 * controls. Lamp and Bulb store the result callback in report, so a test decides when start-up
 * ends and how; Mains reports at once. Launch writes the settings before starting the app, while a
 * bare app.Launch() with none written leaves the module without a valid config. The last tests
 * read the same module through the rows of the debug console.
 */
#include "engine/console/debug_console.h"
#include "sdk/foundation/framework/managers/timeout_manager.h"
#include "sdk/foundation/framework/module_debugger.h"
#include "sdk/foundation/framework/sdk_bridge.h"
#include "sdk/foundation/framework/service.h"
#include "tests/sdk/support/sdk_test.h"

namespace morvane::sdk {
namespace {

using enum InitializationResult;
using testing::ElementsAre;
using testing::IsEmpty;

class LampConfig final : public ModuleConfig {
 public:
  void Describe(Fields& fields) override { fields.Optional("online", online); }
  // Makes the need for a network a setting: with "online: true" the module refuses to start
  // offline and waits for the connection.
  bool InternetRequired() const override { return online; }

  bool online = false;
};

// Lamp's base names the debugger and the debugger's base names Lamp, so one of the two has to be
// declared ahead.
class LampDebugger;

// A module whose start-up the test finishes.
class Lamp final : public Module<Lamp, LampConfig, LampDebugger> {
 public:
  // Stays empty until OnInitialize has run without throwing, so it also tells whether start-up was
  // reached at all.
  ResultCallback report;
  bool throws = false;
  int brightness = 3;

 private:
  void OnInitialize(ResultCallback setResult) override {
    if (throws) throw std::runtime_error("The bulb blew");
    report = std::move(setResult);
  }
};

class LampDebugger final : public ModuleDebugger<LampDebugger, Lamp> {
  void InitializeOptionalParameters() override {
    AddOptionalView(
        "Brightness", [] { return Module().brightness; }, [](int value) { Module().brightness = value; });
    AddOptionalButton("Refresh", [this] { RefreshOptionalContainer(); });
  }
};

// Virtual inheritance leaves a single IInitializable in a class that reaches it by several paths.
class IBulb : public virtual IInitializable {};

class Bulb final : public Service<Bulb, Lamp>, public IBulb {
 public:
  Bulb() : Service("Lamp-Bulb") {}
  void RegisterToModule() override {}
  using Service::StopTimeout;

  ResultCallback report;
  // Decides what the timeout does. When true it fails the start-up; when false it only records the
  // Timeout reason and the service stays Initializing.
  bool aborts = true;

 private:
  void OnInitialize(ResultCallback setResult) override {
    report = std::move(setResult);
    StartTimeout(TimeoutManager::kInitializationContext, aborts);
  }
};

// Reports inside OnInitialize, so it is ready as soon as its start-up is allowed to run.
class Mains final : public SDKBridge<Mains> {
  void OnInitialize(ResultCallback setResult) override { setResult(Initialized); }
};

class ModuleTest : public SdkTest {
 protected:
  ModuleTest() {
    app.setup.types.Add<LampConfig>();
    // AutoInitialize acts only if the settings ask for it. After a plain Launch() the module is
    // still NotInitialized and the test starts it.
    AddHook(LoadStage::BeforeFirstScene, [] {
      Lamp::InitializeDebugger();
      Lamp::AutoInitialize();
    });
  }

  void Launch(std::string_view settings = {}) {
    WriteConfig("LampConfig", settings);
    app.Launch();
  }

  ResultCallback Note() {
    return [this](InitializationResult result) { heard.push_back(EnumName(result)); };
  }

  Callback<> Note(std::string text) {
    return [this, text] { heard.push_back(text); };
  }

  // Flattens all categories in console order, so an empty result means that no category has a row.
  static std::vector<std::string> Rows() {
    std::vector<std::string> names;
    for (const ConsoleCategory& category : DebugConsole::Categories()) {
      for (const ConsoleRow& row : category.rows) names.push_back(row.name);
    }
    return names;
  }

  // Both value() and std::get throw, so a missing row or one of another kind fails the test at the
  // lookup.
  template <class Content>
  static Content Row(std::string_view name) {
    return std::get<Content>(DebugConsole::Find("Lamp", name).value().content);
  }

  std::vector<std::string> heard;
};

TEST_F(ModuleTest, StartsOnceAndReleasesEachWaiterOnce) {
  Launch();
  std::vector<InitializationResult> states;
  // Subscribing reports the current state at once, which is why NotInitialized heads the list
  // although nothing has changed yet.
  Lamp::State().Subscribe([&](bool, InitializationResult state) { states.push_back(state); });
  Lamp::WhenInitialized(Note("succeeded"));
  Lamp::WhenReady(Note());
  Lamp::Initialize();
  Lamp::Initialize();
  EXPECT_EQ(app.Logged().Take("Initialization already started or done!"), 1);

  app.RunFor(2);
  EXPECT_THAT(heard, IsEmpty());
  // The duration reads 0 while start-up is still running. The two seconds spent waiting show up
  // only after the report.
  EXPECT_EQ(Lamp::InitializationDuration(), 0);
  Lamp::Instance().report(Initialized);
  // A repeated report is ignored: no waiter is called again and states gets no fourth entry.
  Lamp::Instance().report(Initialized);

  EXPECT_THAT(heard, ElementsAre("succeeded", "Initialized"));
  EXPECT_THAT(states, ElementsAre(NotInitialized, Initializing, Initialized));
  EXPECT_NEAR(Lamp::InitializationDuration(), 2, 0.01);
  EXPECT_TRUE(app.Logged().Contains("[Lamp] Initialization completed in "));

  app.Launch();
  EXPECT_EQ(Lamp::State(), NotInitialized) << "A new run starts afresh";
}

TEST_F(ModuleTest, FailsWithoutUsableSettingsAndNeverRunsItsStartUp) {
  app.Launch();
  Lamp::Initialize();
  EXPECT_EQ(app.Logged().Take("failed with reason: InvalidConfig. It took 0 seconds."), 1);

  Launch("Enabled: false\nAutoInitialize: true");
  EXPECT_TRUE(app.Logged().Contains("Auto Initializing"));
  EXPECT_EQ(app.Logged().Take("failed with reason: Disabled."), 1);
  // An empty report proves that OnInitialize was never entered for the disabled module.
  EXPECT_FALSE(Lamp::Instance().report);

  // The failure is already known, so WhenReady answers straight away. WhenInitialized waits for a
  // success that does not come, and stays silent.
  Lamp::WhenReady(Note());
  Lamp::WhenInitialized(Note("succeeded"));
  EXPECT_THAT(heard, ElementsAre("FailedToInitialize"));
}

TEST_F(ModuleTest, AThrowingStartUpOrWaiterLeavesNobodyWaiting) {
  Launch();
  Lamp::Instance().throws = true;
  // Registered first on purpose: if its exception escaped the loop over the waiters, the next one
  // would never be called.
  Lamp::WhenReady([](InitializationResult) { throw std::runtime_error("A careless waiter"); });
  Lamp::WhenReady(Note());
  Lamp::Initialize();

  EXPECT_THAT(heard, ElementsAre("FailedToInitialize"));
  for (const char* entry : {"The bulb blew", "reason: Unknown", "A careless waiter"}) {
    EXPECT_EQ(app.Logged().Take(entry), 1) << entry;
  }
}

TEST_F(ModuleTest, AModuleAndABridgeStartLateWhenTheNetworkReturns) {
  SetOnline(false);
  Launch("online: true");
  // Being offline counts as a result for WhenReady, which hears the failure now. WhenInitialized
  // keeps waiting and is released by the late success.
  Lamp::WhenReady(Note());
  Lamp::WhenInitialized(Note("succeeded"));
  Lamp::Initialize();
  Mains::Initialize();
  EXPECT_EQ(app.Logged().Take("Warning [Lamp] App is offline"), 1);
  EXPECT_EQ(app.Logged().Take("Error [Mains] App is offline"), 1);
  EXPECT_EQ(app.Logged().Take("failed with reason: NoInternet."), 2);

  SetOnline(true);
  EXPECT_TRUE(Mains::Ready());
  // The late start has already cleared NoInternet, although the module has not reported yet.
  EXPECT_EQ(Lamp::GetFailureReason(), FailureReason::Unknown);
  Lamp::Instance().report(Initialized);
  EXPECT_THAT(heard, ElementsAre("FailedToInitialize", "succeeded"));
  EXPECT_TRUE(app.Logged().Contains("[Lamp] Late Initialization completed"));

  // Once the module has succeeded, losing and regaining the network must not start it again, so
  // the log holds one late start.
  SetOnline(false);
  SetOnline(true);
  EXPECT_EQ(app.Logged().Count("[Lamp] LateInitializing..."), 1);
}

TEST_F(ModuleTest, AServiceThatTimedOutCanStillSucceedAndThenMakesThePutOffCalls) {
  Launch();
  IBulb& bulb = Bulb::Instance();
  bulb.Initialize();
  bulb.WhenReady(Note());
  // The name passed here is what the log uses, both when the call is put off and when it is
  // finally made.
  Bulb::Instance().WhenInitialized(Note("sent"), "Send");
  EXPECT_TRUE(
      app.Logged().Contains("Warning [Lamp-Bulb] Send will be invoked after successful initialization"));

  // The limit is ten seconds: nothing at 9.9, a failure by 10.1.
  app.RunFor(9.9);
  EXPECT_THAT(heard, IsEmpty());
  app.RunFor(0.2);
  EXPECT_EQ(app.Logged().Take("failed with reason: Timeout."), 1);

  // The success is accepted even after the timeout. It makes the put-off call but does not call
  // the WhenReady waiter a second time.
  Bulb::Instance().report(Initialized);
  EXPECT_THAT(heard, ElementsAre("FailedToInitialize", "sent"));
  EXPECT_TRUE(app.Logged().Contains("Send invoked after successful initialization"));
}

TEST_F(ModuleTest, ATimeoutThatDoesNotAbortOrWasStoppedLeavesTheServiceStarting) {
  // The first pass lets a timeout expire that may not abort; the second uses one that would abort
  // but is stopped. Eleven seconds pass the limit in both, and only the first leaves a Timeout
  // reason.
  for (const bool stopped : {false, true}) {
    Launch();
    Bulb& bulb = Bulb::Instance();
    bulb.aborts = stopped;
    bulb.Initialize();
    if (stopped) bulb.StopTimeout(TimeoutManager::kInitializationContext);
    app.RunFor(11);
    EXPECT_EQ(bulb.State(), Initializing);
    EXPECT_EQ(bulb.GetFailureReason(), stopped ? FailureReason::Unknown : FailureReason::Timeout);
  }
}

TEST_F(ModuleTest, TheDebuggerListsTheModuleAndSwapsItsOptionalRows) {
  Launch();
  ShowDebugRows();
  const std::vector<std::string> collapsed = Rows();
  EXPECT_THAT(collapsed, ElementsAre("Enabled", "Ready", "State", "FailureReason", "Initialize",
                                     "InitializationDuration", "ExpandOptions"));
  Row<ConsoleAction>("Initialize")();
  EXPECT_EQ(Row<ConsoleValue<std::string>>("State").get(), "Initializing");

  Row<ConsoleAction>("ExpandOptions")();
  const std::vector<std::string> expanded = Rows();
  // The six rows before ExpandOptions are skipped. Expanding swaps that seventh row for
  // CollapseOptions and puts the optional rows after it.
  EXPECT_THAT(std::vector(expanded.begin() + 6, expanded.end()),
              ElementsAre("CollapseOptions", "Brightness", "Refresh"));
  Row<ConsoleValue<int>>("Brightness").set(7);
  EXPECT_EQ(Lamp::Instance().brightness, 7);

  // Refreshing rebuilds the optional part in its collapsed form, so the options have to be opened
  // again.
  Row<ConsoleAction>("Refresh")();
  EXPECT_EQ(Rows(), collapsed);
  Row<ConsoleAction>("ExpandOptions")();
  EXPECT_EQ(Rows(), expanded);
  Row<ConsoleAction>("CollapseOptions")();
  EXPECT_EQ(Rows(), collapsed);
}

TEST_F(ModuleTest, TheDebuggerNeedsTheConsoleInTimeAndOffersNoStartForAModuleThatStartsItself) {
  Launch("AutoInitialize: true");
  ShowDebugRows();
  EXPECT_TRUE(DebugConsole::Find("Lamp", "Ready"));
  EXPECT_FALSE(DebugConsole::Find("Lamp", "Initialize"));

  Launch();
  // The debugger waits for the console only for a limited time. Opened after 5.1 seconds, the
  // console stays without rows.
  app.RunFor(5.1);
  ShowDebugRows();
  EXPECT_THAT(Rows(), IsEmpty());
}

}  // namespace
}  // namespace morvane::sdk
