/*
 * Checks how the area of the user is looked up over HTTP and how the privacy texts are fetched,
 * shown and closed. One fixture uses the real client against a loopback server, where answers
 * arrive in real time; the other relies on a scripted web and virtual time, so that late replies
 * and timeouts fall at exact moments. The consent platform is told to fail wherever the lookup is
 * under test. Settings are changed after the launch, in `prepare` or in a written config, but
 * before the module that reads them is initialized.
 */
#include "engine/graphics/screen.h"
#include "engine/io/curl_http_client.h"
#include "engine/ui/rect_transform.h"
#include "sdk/foundation/framework/managers/global_events_manager.h"
#include "sdk/privacy_analytics_config/privacy_popup/privacy_policy.h"
#include "sdk/privacy_analytics_config/privacy_popup/privacy_policy_view.h"
#include "tests/loopback/loopback_server.h"
#include "tests/sdk/privacy_support/privacy_test.h"

// The geolocation lookup and the privacy pages.
namespace morvane::sdk {
namespace {

// The modules with real HTTP to a server on loopback. Virtual time stands still while they wait for it.
class PrivacyWebThreads : public PrivacyTest {
 protected:
  // The function is stored, not called: it runs at each launch, so every run gets a client of its
  // own.
  PrivacyWebThreads() { app.setup.backends.emplace_back(Backend<IHttpClient>::Emplace<CurlHttpClient>); }

  // The reply is held until the module has finished, so that the finish cannot depend on how soon the
  // server's thread gets to answer; then the lookup goes on alone.
  void StartLookup(GeoLocationDetectionURL method, LoopbackServer::Reply reply) {
    const std::string path =
        method == GeoLocationDetectionURL::Engine ? "/api/v1/user-lookup" : "/getconfig/pubvendors";
    // The reply is a copy, so holding it does not alter the caller's case.
    reply.held = true;
    server.Serve(path, reply);
    app.Launch();
    usercentrics->script.Next("initialize", {.fails = true});
    Consent::SetUserConsent(UserResponse::Yes);
    Consent::Config().geoLocationDetectionMethod = method;
    // Both endpoints lead to the same server, so the method alone decides which path is asked for.
    Consent::Config().googleBaseAddress = Consent::Config().engineBaseAddress = server.Url("");
    PrivacyPolicy::Initialize();
    Consent::Initialize();
    // The reply is still held here, so being ready proves that the module does not wait for it.
    ASSERT_TRUE(app.RunUntil(Consent::Ready, 1)) << "the module waits for the lookup";
    ExpectLogged({"was told to fail", "failed with reason: ThirdParty", "TCString is null or empty"});
    server.Release(path);
  }

  void StartFetch(const LoopbackServer::Reply& privacy, const LoopbackServer::Reply& terms) {
    app.Launch();
    // `Serve` returns the address to ask, which must be in the config before `Initialize` starts
    // the fetch.
    PrivacyPolicy::Config().privacyPolicyTextFetchURL.url = server.Serve("/privacy.md", privacy);
    PrivacyPolicy::Config().termsAndConditionsTextFetchURL.url = server.Serve("/terms.md", terms);
    PrivacyPolicy::Initialize();
  }

  LoopbackServer server;
};

TEST_F(PrivacyWebThreads, TheLookupReadsEitherEndpoint) {
  using enum GeoLocationDetectionURL;
  // Extra members and a null region must not disturb the reading, and the identifier counts in any
  // mix of case: "gdpr" and "CcPa" are both recognised.
  const std::vector<std::tuple<GeoLocationDetectionURL, std::string, Area>> cases = {
      {Google, R"({"is_request_in_eea_or_unknown": true, "more": [1]})", Area::EuropeEconomicArea},
      {Google, R"({"is_request_in_eea_or_unknown": false})", Area::Safe},
      {Engine, R"({"identifier": "gdpr", "country": "FR", "region": null, "ageGateLimit": 16})",
       Area::EuropeEconomicArea},
      {Engine, R"({"identifier": "CcPa"})", Area::California},
      {Engine, R"({"identifier": "none"})", Area::Safe}};
  for (const auto& [method, body, area] : cases) {
    SCOPED_TRACE(body);
    StartLookup(method, {body});
    // The module was ready before the reply was released, so its state says nothing about the
    // lookup; the log message tells when the area can be read.
    ASSERT_TRUE(app.WaitFor([&] { return app.Logged().Take("Request Finished") > 0; }));
    EXPECT_EQ(Consent::CurrentArea(), area);
    EXPECT_FALSE(Consent::GeoLocationFetchingFailed());
  }
}

TEST_F(PrivacyWebThreads, AFailingOrGarbledEndpointLeavesTheAreaSafe) {
  // The first body would be valid, but its status of 500 must count as a failure. The others
  // arrive with a good status and are not JSON, not an object, or an object without an identifier;
  // for these just the start of the message is checked.
  const std::vector<std::pair<LoopbackServer::Reply, std::string>> cases = {
      {{R"({"identifier": "GDPR"})", 500}, "Request error - "}, {{"<html>"}, ""}, {{"[]"}, ""}, {{"{}"}, ""}};
  for (const auto& [reply, reason] : cases) {
    SCOPED_TRACE(reply.body);
    StartLookup(GeoLocationDetectionURL::Engine, reply);
    ASSERT_TRUE(app.WaitFor(Consent::GeoLocationFetchingFailed));
    ExpectLogged({"GDPR fetching failed. Reason: " + reason});
    EXPECT_EQ(Consent::CurrentArea(), Area::Safe);
    EXPECT_TRUE(Consent::Ready()) << "a lookup that fails after the finish changes only its flag";
  }
}

TEST_F(PrivacyWebThreads, AFetchedTextReplacesTheShippedOneAndAFailedOneDoesNot) {
  StartFetch({"# Fetched"}, {"Gone", 410});
  // One failed text does not keep the module from becoming ready.
  ASSERT_TRUE(app.WaitFor(PrivacyPolicy::Ready));
  ExpectLogged({"Terms and conditions couldn't be fetched"});
  EXPECT_EQ(PrivacyPolicy::PrivacyPolicyText(), "# Fetched");
  // The word occurs in the shipped terms, so finding it shows that the body of the 410 reply was
  // not taken over.
  EXPECT_THAT(PrivacyPolicy::TermsAndConditionsText(), testing::HasSubstr("cartoon"));
}

TEST_F(PrivacyWebThreads, AServerThatHangsTimesTheFetchOut) {
  StartFetch({.hangs = true}, {"# Fetched"});
  // The two steps enclose the timeout: still waiting at 2.4 seconds, given up by 2.6.
  app.RunFor(2.4);
  EXPECT_EQ(PrivacyPolicy::State(), InitializationResult::Initializing);
  app.RunFor(0.2);
  ExpectLogged({"[PrivacyPolicy] Initialization failed with reason: Timeout"});
  // The terms stay as shipped although the server has an answer for them, since the hanging policy
  // ends the whole initialization.
  EXPECT_THAT(PrivacyPolicy::TermsAndConditionsText(), testing::HasSubstr("cartoon"));
}

using PrivacyPagesTest = PrivacyTest;

TEST_F(PrivacyPagesTest, RepliesThatComeAfterTheirTimeoutsAreIgnored) {
  // The delays of 3 and 8 seconds exceed the timeouts of the two requests, and the 15 seconds run
  // below are long enough for both replies to arrive late. If the second were still used, the area
  // would be `EuropeEconomicArea`.
  io.http->Serve("/privacy.md", "# Late", 3);
  io.http->Serve("/getconfig/pubvendors", R"({"is_request_in_eea_or_unknown": true})", 8);
  prepare = [this] {
    PrivacyPolicy::Config().privacyPolicyTextFetchURL.url = "https://pages.example/privacy.md";
    usercentrics->script.Next("initialize", {.fails = true});
  };
  StartAsKnownUser();
  app.RunFor(15);
  ExpectLogged({"failed with reason: Timeout", "was told to fail", "failed with reason: ThirdParty",
                "TCString is null or empty", "GDPR fetching failed. Reason: request time out"});
  EXPECT_NE(PrivacyPolicy::PrivacyPolicyText(), "# Late");
  EXPECT_EQ(Consent::CurrentArea(), Area::Safe);
  EXPECT_TRUE(Consent::GeoLocationFetchingFailed());
}

// A web whose every reply is there as soon as it is asked for.
class RepliesAtOnce final : public IHttpClient {
 public:
  Task<HttpResponse> Get(const HttpRequest& /*request*/) override {
    const Promise<HttpResponse> reply;
    // Fulfilled before the task is handed out, so the caller receives a finished task and no time
    // passes between question and answer.
    reply.Set(HttpResponse::Answered(200, R"({"is_request_in_eea_or_unknown": true})"));
    return reply.GetTask();
  }
};

TEST_F(PrivacyPagesTest, AReplyThatIsThereAtOnceOutlivesTheLookupsTimeout) {
  app.setup.backends.emplace_back(Backend<IHttpClient>::Emplace<RepliesAtOnce>);
  prepare = [this] { usercentrics->script.Next("initialize", {.fails = true}); };
  StartAsKnownUser();
  // Runs past the timeout of the lookup, which must neither set the failure flag nor reset an area
  // that is already known.
  app.RunFor(10);
  ExpectLogged({"was told to fail", "failed with reason: ThirdParty", "TCString is null or empty"});
  EXPECT_EQ(Consent::CurrentArea(), Area::EuropeEconomicArea);
  EXPECT_FALSE(Consent::GeoLocationFetchingFailed());
}

TEST_F(PrivacyPagesTest, ThePagesCanBeReadOfflineInThePopupThatSuitsTheScreen) {
  SetOnline(false);
  StartAsKnownUser();
  ExpectOfflineErrors();
  std::vector<float> widths;
  for (const glm::ivec2 size : {glm::ivec2(600, 600), glm::ivec2(960, 540)}) {
    // The size has to be set before the popup opens, because the popup is picked to suit the
    // screen.
    Screen::Resize(size);
    PrivacyPolicy::DisplayPrivacyPolicy();
    app.RunFor(0.5);
    EXPECT_TRUE(Shows("Morvane has no accounts"));
    widths.push_back(Scenes::FindObject("Panel")->Get<RectTransform>()->Size().x);
    PrivacyPolicy::CloseActivePopup();
    // Gives the popup time to go, so that the next round finds its own panel and not this one.
    app.RunFor(0.5);
    EXPECT_FALSE(Scenes::Find<PrivacyPolicyView>());
  }
  // The popup for 960 by 540 must be more than twice as wide as the one for the square screen. The
  // screen itself is just 1.6 times as wide, so stretching one layout would not be enough.
  EXPECT_GT(widths[1], 2 * widths[0]);
}

TEST_F(PrivacyPagesTest, TheBackKeyClosesThePopupOnlyWhileItOwnsTheKeyAndMay) {
  StartAsKnownUser();
  PrivacyPolicy::DisplayTermsAndConditions();
  // Sets both conditions, presses the key and tells whether the popup has gone. All three calls
  // below act on the same popup, so the one that closes it must come last.
  const auto closesWith = [this](const char* activeUi, bool allowed) {
    GlobalEventsManager::SetActiveUI(activeUi);
    PrivacyPolicy::Config().androidSystemBackButtonEnabled = allowed;
    PressBackKey();
    app.RunFor(0.5);
    return !Scenes::Find<PrivacyPolicyView>();
  };
  EXPECT_EQ(GlobalEventsManager::ActiveUI(), "PrivacyPolicyView");
  EXPECT_FALSE(closesWith("Another", true));
  EXPECT_FALSE(closesWith("PrivacyPolicyView", false));
  EXPECT_TRUE(closesWith("PrivacyPolicyView", true));
  // Closing also gives up the ownership of the key that opening had taken.
  EXPECT_EQ(GlobalEventsManager::ActiveUI(), "");
}

TEST_F(PrivacyPagesTest, InWebpageModeThePagesOpenInTheBrowser) {
  // Written before the start so that the launch already loads the mode.
  WriteConfig("PrivacyPolicyConfig",
              "Mode: OpenWebpage\ntermsAndConditionsURL: {url: https://pages.example/terms}");
  StartAsKnownUser();
  PrivacyPolicy::DisplayTermsAndConditions();
  EXPECT_THAT(io.device->openedUrls, testing::ElementsAre("https://pages.example/terms"));
  EXPECT_THAT(PrivacyPolicy::PrivacyPolicyText(), testing::EndsWith("PLEASE ENTER PP TEXT"));
}

}  // namespace
}  // namespace morvane::sdk
