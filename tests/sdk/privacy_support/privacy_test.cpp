#include "tests/sdk/privacy_support/privacy_test.h"

#include "engine/animation/types.h"
#include "engine/core/preferences.h"
#include "engine/input/input.h"
#include "engine/ui/types.h"
#include "engine/ui/ui_probe.h"
#include "platform/facebook/local_facebook.h"
#include "platform/usercentrics/local_consent_form.h"
#include "sdk/player_services/setup/types.h"
#include "sdk/privacy_analytics_config/analytics/sorvex.h"
#include "sdk/privacy_analytics_config/privacy_popup/privacy_policy.h"
#include "sdk/privacy_analytics_config/remote_config/nimbrel.h"
#include "sdk/privacy_analytics_config/setup/privacy_setup.h"

namespace morvane::sdk {

using namespace platform;

PrivacyTest::PrivacyTest() {
  RegisterUiTypes(app.setup.types);
  RegisterAnimationTypes(app.setup.types);
  RegisterPrivacyTypes(app.setup.types);
  RegisterPlayerServicesTypes(app.setup.types);  // The shipped remote configuration lists the inventory.
  app.setup.types.Add<LocalConsentCatalog, LocalConsentForm>();
  app.setup.backends.emplace_back([this] { InstallStandIns(); });
  AddHook(LoadStage::BeforeFirstScene, [this] { prepare(); });
  AddPrivacyHooks(app.setup.hooks);
}

void PrivacyTest::InstallStandIns() {
  adjust = &Backend<IAdjust>::Emplace<LocalAdjust>();
  admost = &Backend<IAdmost>::Emplace<LocalAdmost>();
  firebase = &Backend<IFirebase>::Emplace<LocalFirebase>();
  firebaseAnalytics = &Backend<IFirebaseAnalytics>::Emplace<LocalFirebaseAnalytics>();
  remoteConfig = &Backend<IFirebaseRemoteConfig>::Emplace<LocalFirebaseRemoteConfig>();
  onlineServices = &Backend<IOnlineServices>::Emplace<LocalOnlineServices>();
  // The region is read here, so a test must set it before it starts the app.
  usercentrics = &Backend<IUsercentrics>::Emplace<LocalUsercentrics>(region);
  Backend<IFacebook>::Emplace<LocalFacebook>();
}

// Each module starts the next when it is ready. The callbacks ignore the result, so a failed
// module does not stop those after it, and they are in place before the first `Initialize` sets
// the chain off.
void PrivacyTest::Start() {
  app.Quit();
  // Removed between the two runs, so the old one cannot write to it any more and the new one
  // begins it afresh. Other saved data stays, which tests of a second launch rely on.
  std::filesystem::remove(data.Path() / JournalEntry::kFileName);
  app.Launch();
  PrivacyPolicy::WhenReady([](InitializationResult) { Consent::Initialize(); });
  Consent::WhenReady([](InitializationResult) { Nimbrel::Initialize(); });
  Nimbrel::WhenReady([](InitializationResult) { Sorvex::Initialize(); });
  PrivacyPolicy::Initialize();
  app.RunFor(0.6);
}

void PrivacyTest::StartAsKnownUser() {
  AddHook(LoadStage::Earliest, [] { Preferences::SetInt("userConsent", 1); });
  Start();
  // Takes back the hook added above, so that a later plain `Start` does not set the consent again.
  // This needs `AddHook` to append and nothing else to add hooks during the start.
  app.setup.hooks.pop_back();
}

void PrivacyTest::Press(std::string_view control) {
  const Ref<Control> found = FindPressable(control);
  // A failed assertion returns from this method only; the calling test goes on.
  ASSERT_TRUE(found) << control << " cannot be pressed";
  TapAt(found->PressPoint().value());
}

void PrivacyTest::TapAt(Vec2 position) {
  Input::Post(FingerPressed{0, position});
  Input::Post(FingerLifted{0});
  app.RunFor(0.6);
}

bool PrivacyTest::Shows(std::string_view fragment) {
  return std::ranges::any_of(ShownTexts(), [&](const Ref<UiText>& text) {
    return text->GetText().find(fragment) != std::string::npos;
  });
}

std::vector<Json> PrivacyTest::Journal(std::string_view service, std::string_view event) const {
  // A missing journal counts as an empty one. The text is kept in a local because the lines below
  // are views into it.
  const std::string text = ReadFile(data.Path() / JournalEntry::kFileName).value_or("");
  std::vector<Json> lines;
  for (const std::string_view line : Split(text, '\n')) {
    // The newline at the end leaves an empty piece, which the parser would reject with an
    // exception.
    if (line.empty()) continue;
    Json json = Json::parse(line);
    // An empty event name matches every line of the service.
    if (json.at("service") == service && (event.empty() || json.at("event") == event))
      lines.push_back(std::move(json));
  }
  return lines;
}

// Keeps the order of the journal and any duplicates; an empty prefix matches every name.
std::vector<std::string> PrivacyTest::EventNames(std::string_view service, std::string_view prefix) const {
  std::vector<std::string> names;
  for (const Json& line : Journal(service)) {
    if (const std::string name = line.at("event"); name.starts_with(prefix)) names.push_back(name);
  }
  return names;
}

void PrivacyTest::ExpectLogged(std::initializer_list<std::string_view> fragments) {
  // Expects rather than asserts, so one run reports every fragment that is missing.
  for (const std::string_view fragment : fragments) EXPECT_GT(app.Logged().Take(fragment), 0) << fragment;
}

void PrivacyTest::ExpectOfflineErrors() {
  ExpectLogged({"App is offline", "failed with reason: NoInternet",
                "GDPR fetching failed. Reason: No internet",
                "[DataUsageConsentManager] Initialization failed"});
  // The count is not checked, since this error may or may not occur.
  app.Logged().Take("TCString is null or empty");  // Unless a copy was saved.
}

}  // namespace morvane::sdk
