/*
 * Walks through the consent popup and both layers of the consent form, by region, online and
 * offline, and checks the answers that Consent gives along with what the analytics SDKs were told.
 * Region, network and prepare are set before Start, and the answer is then pressed. A second Start
 * shows what was saved, and Announce replaces the consent strings while the app runs. The
 * remaining tests cover the string parser, the layout on a narrow screen and the debug rows.
 */
#include "engine/console/debug_console.h"
#include "engine/graphics/screen.h"
#include "engine/ui/ui_probe.h"
#include "platform/tcf/tc_string.h"
#include "sdk/foundation/localization/globarin.h"
#include "sdk/privacy_analytics_config/analytics/adjust_analytics_interface.h"
#include "sdk/privacy_analytics_config/analytics/firebase_analytics_interface.h"
#include "sdk/privacy_analytics_config/analytics/sorvex.h"
#include "sdk/privacy_analytics_config/consent/ac_string.h"
#include "tests/sdk/privacy_support/privacy_test.h"

namespace morvane::sdk {
namespace {

using enum UserResponse;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ConsentTest : public PrivacyTest {
 protected:
  void StartAndAnswer(Region where, std::string_view button) {
    region = where;
    Start();
    Press(button);
  }

  // An update with strings that the forms would never make.
  void Announce(std::string tcString, std::string acString = "2~~dv.") {
    // The steps give the update time to reach the modules, so that callers can read the journal
    // straight away.
    usercentrics->Announce({.tcString = std::move(tcString), .acString = std::move(acString)});
    app.Step(3);
  }

  // Asks by template, by vendor with purposes and by bare id, since each kind of question can go
  // wrong separately.
  static void ExpectAllAnswers(UserResponse expected) {
    EXPECT_EQ(Consent::GetConsent(kFirebaseTemplate), expected);
    EXPECT_EQ(Consent::GetConsent(kAppLovinTemplate), expected);
    EXPECT_EQ(Consent::GetConsent(755, {1, 3, 4, 7, 9, 10}), expected);
    EXPECT_EQ(Consent::GetConsent(uint64_t{89}), expected);
  }

  void ExpectNothingIsCollected() {
    // Readiness comes first: events sent to a service that is not ready are held, and an empty
    // journal would then prove nothing.
    ASSERT_TRUE(Sorvex::Ready());
    Sorvex::Service<IFirebaseAnalyticsService>()->SendCustom("LevelShow");
    Sorvex::Service<IAdjustAnalyticsService>()->SendCustom("level1_start");
    EXPECT_THAT(Journal("firebase", "LevelShow"), IsEmpty());
    EXPECT_THAT(Journal("adjust", "level1_start"), IsEmpty());
    // Looks at the first entry, not the last, so consent that was granted and then withdrawn would
    // fail.
    EXPECT_EQ(Journal("firebase", "set_consent").at(0).at("AdUserData"), "Denied");
    EXPECT_EQ(Journal("crashlytics", "set_collection").at(0).at("enabled"), false);
    EXPECT_EQ(Journal("admost", "start").at(0).at("user_consent"), "0");
    EXPECT_EQ(Journal("admost", "start").at(0).at("subject_to_gdpr"), "1");
  }
};

TEST_F(ConsentTest, ElsewhereTheDefaultPopupIsShownOnceAndEveryAnswerIsYes) {
  Start();
  EXPECT_TRUE(Shows("Thanks for playing " + app.setup.info.name + "!"));
  EXPECT_FALSE(Consent::Ready());
  app.RunFor(3);
  Press("OK");

  EXPECT_TRUE(Sorvex::Ready());
  EXPECT_THAT(PressableControls(), IsEmpty());
  // Three seconds of this are the wait above; the rest is the time taken by the start and the
  // press, hence the tolerance.
  EXPECT_NEAR(Consent::Instance().UserResponseDuration(), 3.6, 0.3);
  EXPECT_EQ(Consent::CurrentArea(), Area::Safe);
  EXPECT_FALSE(Consent::IsConsentRequiredInThisLocationFromCmp());
  ExpectAllAnswers(Yes);

  // The second start gets ready without a press, which shows that the answer was saved.
  Start();
  EXPECT_TRUE(Sorvex::Ready());
  EXPECT_THAT(io.http->requests, IsEmpty());
}

TEST_F(ConsentTest, InTheEeaTheFormMustBeAnsweredOnceAndItsUpdateComesFirst) {
  region = Region::Eea;
  Start();
  EXPECT_EQ(PressableControls().size(), 3);
  // Refusing has to be as easy to hit as accepting, so the two buttons must be equally large.
  EXPECT_EQ(FindPressable("Refuse")->Area(), FindPressable("Accept")->Area());
  ExpectAllAnswers(Unknown);

  bool released = false;
  // The answers are checked inside the callback, at the moment of release: a module released
  // before the update was applied would still read Unknown.
  Consent::WhenReady([&](InitializationResult) {
    released = true;
    ExpectAllAnswers(Yes);
  });
  Press("Accept");
  EXPECT_TRUE(released);
  EXPECT_EQ(Consent::CurrentArea(), Area::EuropeEconomicArea);
  EXPECT_EQ(Consent::GetConsent("a template of nobody's"), Unknown);
  Consent::Config().bypassConsent = true;
  EXPECT_EQ(Consent::GetConsent("a template of nobody's"), Yes) << "a build that bypasses consent";
  // Bypassing turns even an unknown template into Yes, so it is switched off before the saved
  // answers are checked.
  Consent::Config().bypassConsent = false;

  Start();
  EXPECT_TRUE(Sorvex::Ready());
  ExpectAllAnswers(Yes);
  EXPECT_EQ(Journal("adjust", "third_party_sharing").size(), 11) << "Google and each of the ten partners";
}

TEST_F(ConsentTest, InCaliforniaARefusalOptsOutOfTheSaleOfData) {
  StartAndAnswer(Region::California, "Refuse");
  EXPECT_EQ(Consent::CurrentArea(), Area::California);
  EXPECT_EQ(Consent::RegionCode(), "CA");
  ExpectAllAnswers(No);
  // The third character is the opt-out from sale; an accepted form would not carry a Y there.
  EXPECT_EQ(Journal("usercentrics").at(0).at("usp_string"), "1YYN");
  EXPECT_EQ(Journal("admost", "start").at(0).at("subject_to_ccpa"), "1");
  EXPECT_EQ(Journal("adjust", "third_party_sharing").at(0).at("granular_options").at("google_dma"),
            Json({{"ad_personalization", "0"}, {"ad_user_data", "0"}, {"eea", "0"}}));
}

TEST_F(ConsentTest, ARefusalHoldsOnlineAndAfterAnOfflineStart) {
  StartAndAnswer(Region::Eea, "Refuse");
  EXPECT_EQ(Consent::UserConsent(), Yes) << "which says only that the user was asked";
  ExpectNothingIsCollected();

  Start();
  ExpectAllAnswers(No);
  ExpectNothingIsCollected();

  // Offline the refusal must come from the saved copy. The checks after the network's return make
  // sure that it does not turn into a Yes when the platform takes over.
  SetOnline(false);
  Start();
  ExpectOfflineErrors();
  ExpectAllAnswers(No);
  SetOnline(true);
  app.RunFor(1);
  ExpectAllAnswers(No);
  ExpectNothingIsCollected();
}

TEST_F(ConsentTest, TheSavedCopyAnswersOnlyUntilThePlatformDoes) {
  StartAndAnswer(Region::Eea, "Refuse");

  // The platform fails outright, so both the refusal and the area have to come from the copy saved
  // by the first start.
  prepare = [this] { usercentrics->script.Next("initialize", {.fails = true}); };
  io.http->Serve("/getconfig/pubvendors", "{}");
  Start();
  ExpectLogged({"was told to fail", "failed with reason: ThirdParty"});
  ExpectAllAnswers(No);
  EXPECT_EQ(Consent::CurrentArea(), Area::EuropeEconomicArea);

  // The user now appears to be outside the regulated areas, but the platform takes five seconds to
  // say so. Until then the saved No stands; afterwards the area is Safe and the answers are Yes.
  region = Region::Other;
  prepare = [this] { usercentrics->script.Next("initialize", {.delay = 5}); };
  Start();
  ExpectAllAnswers(No);
  app.RunFor(5);
  ExpectAllAnswers(Yes);
  EXPECT_EQ(Consent::CurrentArea(), Area::Safe);
}

TEST_F(ConsentTest, WithoutACopyAnOfflineStartShowsThePopupAndAnswersYes) {
  region = Region::Eea;
  SetOnline(false);
  Start();
  Press("OK");
  ExpectOfflineErrors();
  // The module reports a failure yet still answers Yes, because nothing saved says otherwise.
  EXPECT_EQ(Consent::State(), InitializationResult::FailedToInitialize);
  ExpectAllAnswers(Yes);

  SetOnline(true);
  // The popup's OK does not stand in for the real form, so the next online start has to ask again.
  Start();
  EXPECT_TRUE(FindPressable("Refuse")) << "the platform still has to ask";
}

TEST_F(ConsentTest, TheSecondLayerGrantsByCategoryAndCanChangeAChoiceLater) {
  StartAndAnswer(Region::Eea, "More");
  // Closing the second layer gives no answer and leads back to the first, from which More opens it
  // again.
  Press("Close");
  EXPECT_FALSE(Consent::Ready());
  Press("More");
  Press("Statistics/Switch");
  // Inside the second layer the same button confirms the selection. Switches start off, so the one
  // tap on Statistics grants that category and leaves the others refused.
  Press("More");
  EXPECT_THAT(PressableControls(), IsEmpty());
  EXPECT_EQ(Consent::GetConsent(kFirebaseTemplate), Yes);
  EXPECT_EQ(Consent::GetConsent(kAppLovinTemplate), No);
  EXPECT_EQ(Consent::GetConsent(755, {9, 10}), Yes);
  EXPECT_EQ(Consent::GetConsent(755, {1}), No);

  int closed = 0;
  Consent::AddAdvancedConsentFormClosed([&] { ++closed; });
  // Both rounds flip the same two switches. Close discards the changes, so the second round still
  // finds collection enabled; More saves them, which leaves Statistics off and Crashes on. Either
  // way the form counts as closed.
  for (const char* button : {"Close", "More"}) {
    EXPECT_EQ(Journal("firebase", "set_collection").back().at("enabled"), true);
    Consent::ShowAdvancedConsentForm();
    app.RunFor(0.5);
    Press("Statistics/Switch");
    Press("Crashes/Switch");
    Press(button);
  }
  EXPECT_EQ(closed, 2);
  EXPECT_EQ(Journal("firebase", "set_collection").back().at("enabled"), false);
  EXPECT_EQ(Journal("crashlytics", "set_collection").back().at("enabled"), true);
}

TEST_F(ConsentTest, AVendorNeedsConsentOrALegitimateInterestForEachPurpose) {
  StartAndAnswer(Region::Eea, "Accept");
  Announce(platform::WriteTcString({.purposesConsent = {1},
                                    .purposesLegitimateInterest = {7},
                                    .vendorConsents = {10, 20},
                                    .vendorLegitimateInterests = {10, 30}},
                                   DateTime::FromDate(2025, 6, 2)));
  // Each purpose needs a basis that both the user and the vendor entry share. Vendor 20 has
  // consent alone, so purpose 1 passes and adding 7 fails; vendor 30 has legitimate interest
  // alone, so it is the reverse. Vendor 10 has both. An empty list of purposes is answered No
  // rather than counting as fulfilled.
  const std::vector<std::tuple<int, std::vector<int>, UserResponse>> cases = {
      {10, {1, 7}, Yes}, {20, {1}, Yes}, {20, {1, 7}, No}, {30, {7}, Yes},
      {30, {1, 7}, No},  {40, {1}, No},  {10, {}, No}};
  for (const auto& [vendor, purposes, expected] : cases)
    EXPECT_EQ(Consent::GetConsent(vendor, purposes), expected) << vendor << testing::PrintToString(purposes);
}

TEST_F(ConsentTest, ARejectedTcStringGrantsNothingWhileAnEmptyOneChangesNothing) {
  StartAndAnswer(Region::Eea, "Accept");
  // Neither string can be used, and the answers accepted before stay in force.
  Announce("", "no tilde");
  ExpectLogged({"TCString is null or empty", "The AC string is not in the expected format."});
  EXPECT_EQ(Consent::GetConsent(755, {1}), Yes);
  EXPECT_EQ(Consent::GetConsent(uint64_t{89}), Yes);

  Announce("CP6_8UAP8paUAAHA");
  ExpectLogged({"TCString is rejected"});
  // A rejected string gives Unknown and not No: the earlier grant is gone, but no refusal was
  // recorded. Adjust is accordingly told the area without any choices.
  EXPECT_EQ(Consent::GetConsent(755, {1}), Unknown);
  EXPECT_EQ(Journal("firebase", "set_consent").back().at("AdStorage"), "Denied");
  EXPECT_EQ(Journal("adjust", "third_party_sharing").back().at("granular_options").at("google_dma"),
            Json({{"eea", "1"}}));
}

// The parts are version, consented ids and, after dv, disclosed ids. A repeated id is listed once,
// and an id that is both consented and disclosed counts as consented. Version 1 parses but yields
// no consent, a missing dv is tolerated, and a fourth part makes the whole string invalid.
TEST(AdditionalConsent, TellsConsentedFromMerelyDisclosedIds) {
  const AdditionalConsent both = AdditionalConsent::Parse("2~1.35.1~dv.9.35").value();
  EXPECT_THAT(both.consented, ElementsAre("1", "35"));
  EXPECT_THAT(both.disclosedOnly, ElementsAre("9"));
  EXPECT_THAT(AdditionalConsent::Parse("2~dv.9").value().disclosedOnly, ElementsAre("9"));
  EXPECT_THAT(AdditionalConsent::Parse("1~1.35").value().consented, IsEmpty());
  EXPECT_THAT(AdditionalConsent::Parse("2~1~").value().consented, ElementsAre("1"));
  EXPECT_FALSE(AdditionalConsent::Parse("2~1~dv.2~3"));
}

TEST_F(ConsentTest, ThePopupsLinksOpenThePagesAboveIt) {
  Start();
  // The text is fetched once and used for both links, as the popup stays loaded beneath the pages.
  const Ref<UiText> text = Scenes::FindObject("Body/Text")->Get<UiText>();
  EXPECT_THAT(text->GetText(), HasSubstr(">Terms & Conditions<"))
      << "the link is called as the page it opens";
  for (const auto& [link, title] :
       {std::pair{"terms", "Terms & Conditions"}, {"privacy", "this build sends"}}) {
    TapAt(text->LinkPosition(link).value());
    EXPECT_TRUE(Shows(title));
    // While a page is open the popup under it must not take presses; each page is closed before
    // the next link is tapped.
    EXPECT_FALSE(FindPressable("OK"));
    Press("Close");
  }
  EXPECT_TRUE(FindPressable("OK"));
}

TEST_F(ConsentTest, BothFormsOfThePopupFitInEveryLanguageOnTheNarrowestScreen) {
  for (const bool native : {true, false}) {
    for (const char* language : {"de", "es", "en"}) {
      // Copies the loop variables, since prepare is a member and outlives the iteration that sets
      // it.
      prepare = [=] {
        Screen::Resize({450, 1050});
        Consent::Config().useNativeTexts = native;
        Globarin::ChangeLanguageByCode(language);
      };
      Start();
      EXPECT_TRUE(FindPressable("OK"));
      // The number shows in the game's own texts and not in the native ones, so it tells the two
      // forms apart; a brace on screen would be a placeholder left unfilled.
      EXPECT_EQ(Shows("16"), !native);
      EXPECT_FALSE(Shows("{"));
      for (const Ref<UiText>& text : ShownTexts()) EXPECT_FALSE(text->Overflows()) << text->GetText();
    }
  }
  // English in the non-native form is the last of the six combinations and is still on screen
  // here, so the order of both lists matters.
  EXPECT_TRUE(Shows("Confirm and play"));
}

TEST_F(ConsentTest, BothLayersFitInEveryLanguageOnTheNarrowestScreen) {
  region = Region::Eea;
  for (const auto& [language, refusal] :
       {std::pair{"de", "Ablehnen"}, {"es", "Rechazar"}, {"en", "Refuse all"}}) {
    prepare = [language] {
      Screen::Resize({450, 1050});
      Globarin::ChangeLanguageByCode(language);
    };
    Start();
    // The first pass checks the layer that opens by itself and the second goes on to the next.
    // Neither is answered, so the following Start shows the form again in the next language.
    for (int layer = 0; layer < 2; ++layer) {
      if (layer > 0) Press("More");
      EXPECT_TRUE(Shows(refusal));
      for (const Ref<UiText>& text : ShownTexts()) EXPECT_FALSE(text->Overflows()) << text->GetText();
    }
  }
}

TEST_F(ConsentTest, TheDebugRowsFollowTheChoices) {
  StartAndAnswer(Region::Eea, "Accept");
  ShowDebugRows();
  // Looks the row up afresh at each call and throws if it is missing, so a row is asked for after
  // the action that should bring it up.
  const auto row = [](std::string_view name) {
    return DebugConsole::Find("DataUsageConsentManager", name).value().content;
  };
  std::get<ConsoleAction>(row("ExpandOptions"))();
  EXPECT_EQ(std::get<ConsoleValue<std::string>>(row("VendorConsents")).get(), "755;793;");

  std::get<ConsoleAction>(row("ShowAdvancedConsentForm"))();
  app.RunFor(0.5);
  Press("Refuse");
  // The values are read after the refusal, so a row that kept its earlier content would fail.
  EXPECT_EQ(std::get<ConsoleValue<std::string>>(row("ATPs")).get(), "");
  EXPECT_FALSE(std::get<ConsoleValue<bool>>(row(kFirebaseTemplate)).get());
}

TEST_F(ConsentTest, APopupThatCannotOpenDoesNotHoldTheGameUp) {
  WriteConfig("DataUsageConsentConfig", "DefaultPopupTemplate: consent/default_popup");
  // The template names a component that does not exist, so building the popup fails. The game must
  // go on regardless, and the user must not be recorded as having been asked.
  WriteContent("consent/default_popup.yaml", "NoSuchComponent: {}");
  Start();
  ExpectLogged({"NoSuchComponent"});
  EXPECT_TRUE(Sorvex::Ready());
  EXPECT_EQ(Consent::UserConsent(), Unknown);
}

}  // namespace
}  // namespace morvane::sdk
