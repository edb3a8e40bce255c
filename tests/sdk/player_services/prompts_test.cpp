/*
 * Drives the rating prompt and the update gate through buttons, the Back key and raw touches, and
 * checks what each answer sets off. The rating tests count dismissals and read the calls that
 * reach the local store. The gate tests set the installed version and the remote minimum before
 * the launch, then read Mandorin's state to see whether the player got through.
 */
#include "engine/input/input.h"
#include "engine/ui/ui_probe.h"
#include "sdk/player_services/rating/juralis.h"
#include "sdk/player_services/update_gate/mandorin.h"
#include "tests/sdk/player_services/services_test.h"

namespace morvane::sdk {
namespace {

class RatingTest : public ServicesTest {
 protected:
  // Resets the count first, so that an expectation after it concerns this request alone.
  void Ask() {
    dismissals = 0;
    Juralis::RequestJudgement([this] { ++dismissals; });
    app.RunFor(0.5);
  }

  int dismissals = 0;
};

TEST_F(RatingTest, EachAnswerDismissesOnceAndLeadsItsOwnWay) {
  struct Case {
    std::string prompt;
    std::vector<std::string> presses;
    int reviews;
    bool asksAgain;
  };
  const std::vector<Case> cases = {
      {"rating_prompt", {"Rate"}, 1, true},
      {"rating_prompt", {"AskLater"}, 0, true},
      {"rating_prompt", {"DontAskAgain"}, 0, false},
      {"star_rating_prompt", {"Star4", "Rate"}, 1, true},
      {"star_rating_prompt", {"Star5", "Star3", "Rate"}, 0, false},
      {"star_rating_prompt", {"Star1", "AskLater"}, 0, true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.prompt + " " + each.presses.front());
    WriteConfig("JuralisConfig",
                "UseBiasedRequestAndroid: true\npromptTemplate: player_services/" + each.prompt);
    app.Launch();
    // DontAskAgain outlives a launch, so without this reset the third row would keep the prompts
    // of later rows from opening.
    Juralis::SetDontAskAgain(false);
    Ask();
    EXPECT_EQ(static_cast<bool>(FindPressable("Rate")), each.prompt == "rating_prompt");
    // The last star chosen counts: Star5, Star3 and Rate launch no review, while Star4 and Rate
    // launch one.
    for (const std::string& control : each.presses) Press(control);
    EXPECT_EQ(dismissals, 1);
    EXPECT_EQ(Store().script.Calls("launch"), each.reviews);
    EXPECT_THAT(PressableControls(), testing::IsEmpty());

    // A prompt that opens stays unanswered and leaves the count at 0; a request that may no longer
    // ask dismisses itself within Ask and gives 1.
    app.Launch();
    Ask();
    EXPECT_EQ(dismissals, each.asksAgain ? 0 : 1);
  }
}

TEST_F(RatingTest, ASecondTapDoesNotChangeTheAnswer) {
  app.Launch();
  Ask();
  for (const char* control : {"AskLater", "DontAskAgain"}) {
    // Two steps after the first tap the closing prompt's buttons can still be found, so the second
    // tap lands on DontAskAgain.
    Input::Post(FingerPressed{0, FindPressable(control)->PressPoint().value()});
    Input::Post(FingerLifted{0});
    app.Step(2);
  }
  app.RunFor(1);
  EXPECT_EQ(dismissals, 1);
  EXPECT_FALSE(Juralis::DontAskAgain());
}

TEST_F(RatingTest, TheStoreDismissesOnceWhateverGoesWrong) {
  WriteConfig("JuralisConfig");
  app.Launch();
  Store().script.Next("launch", {.delay = 3});
  Ask();
  EXPECT_EQ(dismissals, 0);
  app.RunFor(3);
  EXPECT_EQ(dismissals, 1);

  const auto expectFailure = [this](std::string_view code) {
    Ask();
    EXPECT_EQ(dismissals, 1);
    ExpectLogged({code});
  };
  Store().script.Next("request", {.fails = true});
  expectFailure("ErrorRequestingFlow");
  Store().script.Next("launch", {.fails = true});
  expectFailure("ErrorLaunchingFlow");
  // This stays set, unlike the scripted failures above, so it has to come last.
  Store().hasStore = false;
  expectFailure("PlayStoreNotFound");
}

class UpdateGateTest : public ServicesTest {
 protected:
  void StartOutdated(bool forced) {
    app.setup.info.version = "1.0.0";
    SetRemote({{"minimumVersion", "2.0"}, {"forceUpdate", forced}});
    StartModule<Mandorin>();
  }
};

TEST_F(UpdateGateTest, OnlyAnOlderVersionIsStopped) {
  // Each row is minimum, installed, stopped. Parts compare as numbers, so 1.10 is above 1.9, and a
  // missing part ranks below a zero, so 1.4 is older than 1.4.0. A version that cannot be parsed
  // on either side lets the player through: empty, one part, five parts, a negative part, one past
  // the 32-bit maximum, or a suffix.
  const std::vector<std::tuple<std::string, std::string, bool>> cases = {
      {"1.4.0", "1.3.9", true},   {"1.10", "1.9", true},
      {"1.4.0", "1.4", true},     {"1.4", "1.4.0", false},
      {"1.4", "1.4", false},      {"", "1.0", false},
      {"2", "1.0", false},        {"2.0.0.0.0", "1.0", false},
      {"2.-1", "1.0", false},     {"2.2147483648", "1.0", false},
      {"2.0", "1.0-beta", false},
  };
  for (const auto& [minimum, installed, stopped] : cases) {
    app.setup.info.version = installed;
    SetRemote({{"minimumVersion", minimum}});
    StartModule<Mandorin>();
    EXPECT_EQ(Mandorin::Ready(), !stopped) << minimum << " " << installed;
    EXPECT_EQ(Shows("New version"), stopped);
  }
}

TEST_F(UpdateGateTest, AForcedUpdateHasNoWayPast) {
  StartOutdated(true);
  EXPECT_EQ(PressableControls().size(), 1u);
  PressBackKey();
  Press("Update");
  app.RunFor(15);
  EXPECT_THAT(io.device->openedUrls, testing::ElementsAre(Mandorin::Config().playStoreLink));
  EXPECT_TRUE(FindPressable("Update"));
  EXPECT_EQ(Mandorin::State().Value(), InitializationResult::Initializing);
}

TEST_F(UpdateGateTest, ASoftUpdateIsSkippedByItsButtonOrTheBackKey) {
  StartOutdated(false);
  EXPECT_FALSE(FindPressable("Update"));
  Press("UpdateSoft");
  EXPECT_EQ(io.device->openedUrls.size(), 1u);
  EXPECT_FALSE(Mandorin::Ready());
  Press("SkipVersion");
  EXPECT_TRUE(Mandorin::Ready());
  EXPECT_NEAR(Mandorin::Instance().UserResponseDuration(), 1.1, 0.1);
  EXPECT_THAT(PressableControls(), testing::IsEmpty());

  StartOutdated(false);
  for (const bool allowed : {false, true}) {
    // The setting is changed while the gate is open, so it must be read at the key press. The
    // refused press comes first because the allowed one ends the gate.
    Mandorin::Config().androidSystemBackButtonEnabled = allowed;
    PressBackKey();
    EXPECT_EQ(Mandorin::Ready(), allowed);
  }
}

}  // namespace

}  // namespace morvane::sdk
