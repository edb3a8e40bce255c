/*
 * Checks which analytics events get recorded, by reading back the journal of the local SDKs rather
 * than by watching calls. Region, network, configuration and the prepare callback are set before a
 * start, because they shape how the services come up. Events sent before a service is ready are
 * held, and the tests follow them through consent, refusal, timeouts, failures and a returning
 * network. The later tests cover how names, parameters, revenue and attribution are translated for
 * each service.
 */
#include "engine/core/preferences.h"
#include "engine/io/deep_links.h"
#include "sdk/privacy_analytics_config/analytics/adjust_analytics_interface.h"
#include "sdk/privacy_analytics_config/analytics/admost_analytics_interface.h"
#include "sdk/privacy_analytics_config/analytics/firebase_analytics_interface.h"
#include "sdk/privacy_analytics_config/analytics/game_analytics_interface.h"
#include "sdk/privacy_analytics_config/analytics/sorvex_utility.h"
#include "tests/sdk/privacy_support/privacy_test.h"

namespace morvane::sdk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AnalyticsTest : public PrivacyTest {
 protected:
  // Dereferences the lookup directly, so the service must already be registered; the tests call
  // this after a start.
  static IFirebaseAnalyticsService& Firebase() { return *Sorvex::Service<IFirebaseAnalyticsService>(); }
  static IAdjustAnalyticsService& Adjust() { return *Sorvex::Service<IAdjustAnalyticsService>(); }

  // Both services get the same names in the same order, so ExpectThreeEvents can hold both
  // journals to one list and catch a lost, repeated or reordered event.
  static void SendThreeEvents() {
    for (const char* name : {"level1_start", "level1_hint", "level1_complete"}) {
      Firebase().SendCustom(name);
      Adjust().SendCustom(name);
    }
  }

  void ExpectThreeEvents() {
    for (const char* service : {"firebase", "adjust"})
      EXPECT_THAT(EventNames(service, "level"),
                  ElementsAre("level1_start", "level1_hint", "level1_complete"));
  }

  // Joins name and parameters into one string, so a single comparison also covers the order of the
  // parameters. The journal must not be empty.
  std::string LastFirebaseEvent() const {
    const Json line = Journal("firebase").back();
    return line.at("event").get<std::string>() + line.at("parameters").dump();
  }
};

TEST_F(AnalyticsTest, EventsAreHeldUntilConsentIsSettledAndThenSentInOrder) {
  region = Region::Eea;
  Start();
  SendThreeEvents();
  EXPECT_THAT(Journal("firebase"), IsEmpty());
  EXPECT_THAT(Journal("adjust"), IsEmpty());
  Press("Accept");
  ExpectThreeEvents();
  EXPECT_TRUE(app.Logged().Contains("Service 6 / 6"));
  // Three names sent to two services make six; the figure has nothing to do with the six services
  // counted in the line above.
  EXPECT_EQ(app.Logged().Count("SendCustom invoked after successful initialization"), 6);
}

TEST_F(AnalyticsTest, HeldEventsAreNotRecordedAfterARefusal) {
  region = Region::Eea;
  Start();
  SendThreeEvents();
  Press("Refuse");
  // The journals may hold other lines by now, so just the level events are looked for.
  EXPECT_THAT(EventNames("firebase", "level"), IsEmpty());
  EXPECT_THAT(EventNames("adjust", "level"), IsEmpty());
}

TEST_F(AnalyticsTest, EventsOfAnOfflineStartGoOutWhenTheNetworkReturns) {
  SetOnline(false);
  StartAsKnownUser();
  ExpectOfflineErrors();
  SendThreeEvents();
  SetOnline(true);
  // No second start is made: the network's return alone has to bring the module up within a
  // second.
  ASSERT_TRUE(app.RunUntil(Sorvex::Ready, 1));
  EXPECT_TRUE(Sorvex::LateInitialized());
  ExpectThreeEvents();
}

TEST_F(AnalyticsTest, ServicesThatTimedOutStillStartWithTheirBridges) {
  prepare = [this] {
    // Twenty seconds is longer than the module waits for a service, so it becomes ready within 11
    // seconds while both SDKs are still busy.
    firebase->script.Next("check", {.delay = 20});
    admost->script.Next("start", {.delay = 20});
  };
  StartAsKnownUser();
  SendThreeEvents();
  Sorvex::Service<IAdmostAnalyticsService>()->SendCustom("level1_start");
  ASSERT_TRUE(app.RunUntil(Sorvex::Ready, 11));
  ExpectLogged({"failed with reason: Timeout", "[Sorvex-Admost] Initialization failed"});
  EXPECT_FALSE(Firebase().Ready());
  // The call to Admost is still held at this point, so its complaint about custom events must not
  // have been logged yet.
  EXPECT_FALSE(app.Logged().Contains("Sending custom events is not available"));

  // Together with the wait above this passes the 20 second delays, so both SDKs finish and the
  // held events are released.
  app.RunFor(11);
  ExpectThreeEvents();
  EXPECT_TRUE(Sorvex::Service<IAdmostAnalyticsService>()->Ready());
  ExpectLogged({"Sending custom events is not available"});
  // Admost takes no custom events, so releasing the held call logs a message and records nothing.
  EXPECT_THAT(Journal("admost", "level1_start"), IsEmpty());
}

TEST_F(AnalyticsTest, ServicesThatFailNeverSendButDoNotFailTheModule) {
  // Writing the configuration without content leaves Adjust with no app token, so it fails by its
  // own check, while Firebase fails in the SDK. The two reasons logged below differ accordingly.
  WriteConfig("AdjustAnalyticsServiceConfig");
  prepare = [this] { firebaseAnalytics->script.Next("set_collection", {.fails = true}); };
  StartAsKnownUser();
  SendThreeEvents();
  ExpectLogged({"App Token is invalid.", "reason: InvalidConfig",
                "Error occurred while initializing firebase", "was told to fail", "reason: ThirdParty"});
  EXPECT_TRUE(Sorvex::Ready());
  EXPECT_THAT(Journal("firebase"), IsEmpty());
  EXPECT_THAT(Journal("adjust"), IsEmpty());
}

TEST_F(AnalyticsTest, EachServiceIsSentItsOwnTokenOrElseTheName) {
  // The win event has a separate token for Adjust, so one name must come out as fb_win in Firebase
  // and x1y2 in Adjust. The formatters pad numbers: D3 turns 12 into 012 and -5 into -005, and
  // 0000 turns 300 into 0300.
  WriteConfig("SorvexConfig", R"(
DefaultLevelEventFormatter: D3
DefaultECPMEventFormatter: "0000"
events:
  win: {token: fb_win, adjustToken: x1y2, isConversionEvent: true, ConversionValue: {FineValue: 12, CoarseValue: Medium}})");
  StartAsKnownUser();
  Firebase().SendCustom("win");
  // Adjust receives text for each value: true becomes True, an empty value an empty string, and 2
  // the string 2.
  Adjust().SendCustom("win", {{"flag", true}, {"none", {}}, {"number", 2}});
  // A name missing from the configured events is used as its own token, with a log line to say so.
  Adjust().SendECPMEvent("unlisted", 0.5, "USD");
  EXPECT_EQ(LastFirebaseEvent(), "fb_win{}");
  EXPECT_EQ(Journal("adjust", "x1y2").at(0).at("parameters").dump(),
            R"({"flag":"True","none":"","number":"2"})");
  EXPECT_EQ(Journal("adjust", "unlisted").at(0).at("revenue"), 0.5);
  ExpectLogged({"Event unlisted not found in Sorvex.Config.events. Returning unlisted."});

  // The third field was not configured and comes out as False.
  EXPECT_EQ(SorvexUtility::TryGetConversionValue("win").value().ToString(), "12;medium;False");
  EXPECT_EQ(SorvexUtility::GetLevelEventName(uint64_t{12}, "complete"), "level012_complete");
  EXPECT_EQ(SorvexUtility::GetLevelEventName(-5, "up"), "level-005_up");
  EXPECT_EQ(SorvexUtility::GetECPMEventName(300), "ecpmGreaterThan0300");
  EXPECT_EQ(SorvexUtility::GetCumulativeRevenueEventName(0), "cumulativeRevenueGreaterThan0");
}

TEST_F(AnalyticsTest, FirebaseGetsOnlyTheTypesThatItTakesWithTheFixedParametersFirst) {
  StartAsKnownUser();
  // The flag and the empty value are dropped, and the rest keep the order given, with z first.
  // Both unsigned maxima arrive as -1 because their bits are read as signed numbers of the same
  // width; a widened uint would have shown 4294967295.
  Firebase().SendCustom(
      "HintUse",
      {{"z", 1}, {"flag", true}, {"none", {}}, {"ulong", UINT64_MAX}, {"uint", UINT32_MAX}, {"f", 0.5f}});
  EXPECT_EQ(LastFirebaseEvent(), R"(HintUse{"z":1,"ulong":-1,"uint":-1,"f":0.5})");
  Firebase().SendLevelEnd("level3", false, {{"extra", "7"}});
  EXPECT_EQ(LastFirebaseEvent(), R"(level_end{"level_name":"level3","success":"False","extra":"7"})");
  // The journal order is that of the event's fixed parameters, not of the arguments: the value is
  // passed first and written fifth.
  Firebase().SendAdImpression(0.25, "Network", "unit", "INTER", "AppLovin", "USD");
  EXPECT_EQ(LastFirebaseEvent(),
            R"(ad_impression{"ad_platform":"AppLovin","ad_source":"Network",)"
            R"("ad_unit_name":"unit","ad_format":"INTER","value":0.25,"currency":"USD"})");
  Firebase().SendCustom("");
  ExpectLogged({"Parameter flag isn't", "Parameter none isn't", "Parameter ulong is ulong",
                "EventName is invalid: Empty"});

  // With each log_event call failing, the exception must end in the log and not reach the game
  // code that sent the event.
  firebaseAnalytics->script.Always("log_event", {.fails = true});
  EXPECT_NO_THROW(Firebase().SendTutorialEnd());
  ExpectLogged({"SendTutorialEndInternal produced an exception", "was told to fail"});
}

TEST_F(AnalyticsTest, RevenueNeedsAKnownSourceAndFormat) {
  StartAsKnownUser();
  // Five revenue calls leave three lines: the unknown source and the zero amount are both dropped.
  for (const char* source : {"AppLovin MAX", "AdMob by Admost", "ADMOB", "Unheard of"})
    Adjust().SendAdRevenue(0.1, "Network", "unit", "end", source, "USD");
  Adjust().SendAdRevenue(0, "Network", "unit", "end", "AppLovin", "USD");
  std::vector<std::string> sources;
  for (const Json& line : Journal("adjust", "ad_revenue")) sources.push_back(line.at("source"));
  EXPECT_THAT(sources, ElementsAre("applovin_max_sdk", "admost_sdk", "admob_sdk"));

  // Format names are case-sensitive, so MREC is recorded, as BANNER, and mrec is turned away.
  for (const char* format : {"MREC", "mrec"})
    Sorvex::Service<IAdmostAnalyticsService>()->TrackAdmobRevenue(format, 0.1, "end", "unit");
  ASSERT_EQ(Journal("admost", "admob_revenue").size(), 1);
  EXPECT_EQ(Journal("admost", "admob_revenue")[0].at("format"), "BANNER");
  ExpectLogged({"source is invalid!", "Revenue value is invalid.", "mrec is not recognized"});
}

TEST_F(AnalyticsTest, AdjustFollowsThePauseFlagTheNetworkAndDeepLinks) {
  WriteConfig("AdjustAnalyticsServiceConfig", "androidAppToken: token\ndeeplink: true");
  prepare = [] { DeepLinks::SetLaunchUrl("morvane://launch"); };
  StartAsKnownUser();
  // A start does not count as a resume; one is recorded once a pause has ended.
  EXPECT_THAT(Journal("adjust", "resume"), IsEmpty());
  app.SetPaused(true);
  app.SetPaused(false);
  EXPECT_EQ(Journal("adjust", "pause").size(), 1);
  EXPECT_EQ(Journal("adjust", "resume").size(), 1);

  DeepLinks::Activated.Raise("morvane://later");
  // The launch link set in prepare is the first of the two, and the one raised just now is the
  // second.
  EXPECT_EQ(Journal("adjust", "process_deeplink").size(), 2);

  // A deferred link that arrives offline is held, and reaches the journal after the network is
  // back.
  SetOnline(false);
  adjust->DeliverDeferredDeeplink("morvane://deferred");
  app.Step(3);
  EXPECT_THAT(Journal("adjust", "onDeeplink"), IsEmpty());
  SetOnline(true);
  EXPECT_EQ(Journal("adjust", "onDeeplink").at(0).at("parameters").at("deeplink"), "morvane://deferred");
}

TEST_F(AnalyticsTest, AnAttributionIsKeptAndPassedToFirebaseAtEveryStart) {
  StartAsKnownUser();
  const Task<Attribution> first = Adjust().GetAttribution();
  ASSERT_TRUE(app.RunUntil([&] { return first.Done(); }, 1));
  EXPECT_EQ(first.Result()->Network(), "Organic");
  // The organic attribution of the first start is not saved; the changed one below is.
  EXPECT_FALSE(Preferences::Has("__trackerName__"));

  std::string campaign;
  Adjust().SetAttributionChangeCallback([&](const IAttributionInfo& info) { campaign = info.Campaign(); });
  adjust->ChangeAttribution({.campaign = "Spring", .trackerName = "Posters", .trackerToken = "p1"});
  app.Step(3);
  EXPECT_EQ(campaign, "Spring");
  EXPECT_EQ(Journal("firebase", "set_user_property").at(0).at("value"), "p1");

  // The journal covers the current launch alone, so the p1 sent before is not counted. Both lines
  // come from the saved attribution, the tracker name first and its token second.
  Start();
  const std::vector<Json> properties = Journal("firebase", "set_user_property");
  ASSERT_EQ(properties.size(), 2);
  EXPECT_EQ(properties[0].at("value"), "Posters");
  EXPECT_EQ(properties[1].at("name"), "trackerToken");
}

TEST_F(AnalyticsTest, APlaceholderIsFoundButOnlyWarns) {
  StartAsKnownUser();
  const Ref<IGameAnalyticsService> placeholder = Sorvex::Service<IGameAnalyticsService>();
  placeholder->SendDesignEvent("anything");
  // Registering the same service again has to be harmless: it is logged and the module carries on.
  Sorvex::RegisterService(placeholder);
  EXPECT_FALSE(placeholder->Ready());
  ExpectLogged({"[NullGameAnalyticsService] You are using game analytics service without importing it!",
                "NullGameAnalyticsService is already added to Sorvex"});
}

TEST_F(AnalyticsTest, TheJournalIsBounded) {
  StartAsKnownUser();
  // 300 entries of 10,000 characters make about 3 million bytes, nearly three times the 1,048,576
  // allowed, so old content has to go. The last check makes sure that trimming does not empty the
  // journal.
  const std::string padding(10'000, 'x');
  for (int count = 0; count < 300; ++count)
    platform::JournalEntry("test", "long").With("padding", padding).Write();
  EXPECT_LE(std::filesystem::file_size(data.Path() / "analytics.jsonl"), 1024 * 1024);
  EXPECT_FALSE(Journal("test").empty());
}

}  // namespace
}  // namespace morvane::sdk
