/*
 * Runs the remote configuration module through whole app launches and compares the fields of a
 * registered asset with what the remote file, the cache or the authored defaults should give. A
 * launch takes its values from `remote_config.json`, while the cache and the app version carry
 * over from one launch to the next within a test. Many tests therefore launch several times: first
 * to fill the cache, then with `{}` or a bad file to see what the cache alone gives back. Launches
 * go through `StartWith`, which writes the file before the app starts.
 */
#include "sdk/foundation/secure_store/cofferly.h"
#include "sdk/privacy_analytics_config/services/admost_remote_config_service.h"
#include "sdk/privacy_analytics_config/services/firebase_remote_config_service.h"
#include "tests/sdk/privacy_support/privacy_test.h"

namespace morvane::sdk {
namespace {

using testing::ElementsAre;

// The remote file carries the number, so 2 in `kAllValues` is `Wild`, while the 9 among the bad
// values matches no enumerator.
enum class Mood { Calm, Grim, Wild };

struct Prize {
  void Describe(Fields& fields) {
    fields.Optional("name", name);
    fields.Optional("amounts", amounts);
  }

  std::string name = "hint";
  std::vector<int> amounts = {1};
};

// A remote field of every kind.
class Tuning final : public Asset {
 public:
  void Describe(Fields& fields) override {
    fields.Remote("on", on, "tuningOn");
    fields.Remote("count", count, "tuningCount");
    fields.Remote("big", big, "tuningBig");
    // The bounds decide which numbers are taken: 2.5 passes, while 0, -1 and 60.5 are well-formed
    // floats that the tests expect to be refused.
    fields.Remote("delay", delay, "tuningDelay").AtLeast(0.05).AtMost(60);
    fields.Remote("label", label, "tuningLabel");
    fields.Remote("mood", mood, "tuningMood");
    fields.RemoteJson("prize", prize, "tuningPrize");
    fields.RemoteJson("order", order, "tuningOrder");
  }

  bool on = false;
  int count = 1;
  // Needs 64 bits: the remote 5000000000 is above the 32-bit maximum of 2147483647, so it fits
  // here and is a bad value for `count`.
  int64_t big = 2;
  float delay = 0.1f;
  std::string label = "authored";
  Mood mood = Mood::Calm;
  Prize prize;
  std::vector<int> order = {1, 2};
};

// Shares two keys with `Tuning`.
class Twin final : public Asset {
 public:
  void Describe(Fields& fields) override {
    fields.Remote("count", count, "tuningCount");
    fields.Remote("big", big, "tuningBig").UseAsDefault();
  }

  // Differs from the default of 1 in `Tuning`, so a test can tell whose default a shared key ends
  // up with.
  int count = 50;
  int64_t big = 60;
};

// Each value differs from the authored one, so a field that was not applied shows up. The prize is
// a plain JSON object and the order is a list inside a string, which covers both forms of a JSON
// field.
constexpr std::string_view kAllValues = R"({
  "tuningOn": true, "tuningCount": 7, "tuningBig": 5000000000, "tuningDelay": 2.5, "tuningLabel": "remote",
  "tuningMood": 2, "tuningPrize": {"name": "skip", "amounts": [3, 4]}, "tuningOrder": "[9, 8]"})";

class RemoteConfigTest : public PrivacyTest {
 protected:
  RemoteConfigTest() {
    app.setup.types.Add<Tuning, Twin>();
    WriteConfig("Tuning");
    WriteConfig("Twin");
    ServeBy(FirebaseRemoteConfigService::kName);
    // Registers the asset at every launch, ahead of any hook that a test adds later for the same
    // stage.
    AddHook(LoadStage::BeforeFirstScene, [] { Nimbrel::RegisterConfig(QVUtility::LoadConfig<Tuning>()); });
  }

  // Rewrites the whole map, with lines such as `  tuningCount: <provider>`, so call it before the
  // launch that should use it.
  void ServeBy(std::string_view provider) {
    std::string map = "settingProviderMap:\n";
    for (const char* key : {"On", "Count", "Big", "Delay", "Label", "Mood", "Prize", "Order"})
      map += fmt::format("  tuning{}: {}\n", key, provider);
    WriteConfig("NimbrelConfig", map);
  }

  void StartWith(std::string_view remoteJson) {
    data.Write("remote_config.json", remoteJson);
    StartAsKnownUser();
  }

  static Tuning& Values() { return *QVUtility::LoadConfig<Tuning>(); }

  // Leaves out the mood because a provider's enumeration does not come back from the cache; a
  // caller that cares checks it separately. The exact comparison of the delay is sound because 2.5
  // has an exact binary form.
  static void ExpectAllRemoteButTheMood() {
    EXPECT_TRUE(Values().on);
    EXPECT_EQ(Values().count, 7);
    EXPECT_EQ(Values().big, 5'000'000'000);
    EXPECT_EQ(Values().delay, 2.5f);
    EXPECT_EQ(Values().label, "remote");
    EXPECT_EQ(ToJson(Values().prize), R"({"name":"skip","amounts":[3,4]})");
    EXPECT_THAT(Values().order, ElementsAre(9, 8));
  }

  // Compares every described field at once with a newly built `Tuning`, so a field added to
  // `Describe` is covered without a change here.
  static void ExpectAllAuthored() { EXPECT_EQ(ToJson(Values()), ToJson(Tuning())); }
};

TEST_F(RemoteConfigTest, AValueIsAppliedCachedAndDroppedAtAVersionChange) {
  for (const char* provider : {FirebaseRemoteConfigService::kName, AdmostRemoteConfigService::kName}) {
    SCOPED_TRACE(provider);
    ServeBy(provider);
    StartWith(kAllValues);
    ASSERT_TRUE(Nimbrel::Ready());
    ExpectAllRemoteButTheMood();
    EXPECT_EQ(Values().mood, Mood::Wild);

    // A provider's enumeration is not in the cache's form, so it does not outlast its key.
    StartWith("{}");
    ExpectAllRemoteButTheMood();
    EXPECT_EQ(Values().mood, Mood::Calm);

    // Appending gives a version that this test has not used before, even in the second round of
    // the loop, so the cached values are dropped. The empty remote file then leaves just the
    // authored ones.
    app.setup.info.version += ".1";
    StartWith("{}");
    ExpectAllAuthored();
  }
}

// The first launch caches 7. The offline one can neither fetch 8 nor use the cache yet, so the
// fields stay authored. Back online, the module finishes with the cached 7 and stores the fetched
// 8 for the launch after.
TEST_F(RemoteConfigTest, AfterAnOfflineStartTheCacheAppliesLateAndNewValuesAtTheNextLaunch) {
  StartWith(R"({"tuningCount": 7})");
  SetOnline(false);
  StartWith(R"({"tuningCount": 8})");
  ExpectOfflineErrors();
  EXPECT_EQ(Nimbrel::GetFailureReason(), FailureReason::NoInternet);
  ExpectAllAuthored();

  SetOnline(true);
  ASSERT_TRUE(app.RunUntil(Nimbrel::Ready, 1));
  EXPECT_EQ(Values().count, 7);
  EXPECT_TRUE(app.Logged().Contains("LateInitialized service 2/2"));

  // The file now holds no value, so the 8 can only come from the cache.
  StartWith("{}");
  EXPECT_EQ(Values().count, 8);
}

TEST_F(RemoteConfigTest, ABadValueIsLoggedWithItsKeyAndTheFieldKeepsItsWholeValue) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"tuningOn", "7"},
      {"tuningOn", "null"},
      {"tuningCount", R"("many")"},
      {"tuningCount", "1.5"},
      {"tuningCount", "5000000000"},
      {"tuningDelay", "1e300"},
      {"tuningMood", "9"},
      {"tuningOrder", R"("[1, 2")"},
      {"tuningOrder", R"([1, "two"])"},
      {"tuningPrize", R"({"name": "half read", "amounts": 5})"},
      {"tuningDelay", "0"},
      {"tuningDelay", "-1"},
      {"tuningDelay", "60.5"},
      {"tuningLabel", '"' + std::string(size_t{257} * 1024, 'x') + '"'},
      {"tuningOrder", '"' + std::string(size_t{257} * 1024, '1') + '"'}};
  for (const auto& [key, value] : cases) {
    SCOPED_TRACE(key + ": " + value.substr(0, 20));
    // Drops the cache of the previous case, so each one starts from the good values stored by the
    // launch below.
    app.setup.info.version += ".1";
    StartWith(kAllValues);
    // Doubled braces are literal ones in a format string: `tuningOn` and `7` give `{"tuningOn":
    // 7}`.
    StartWith(fmt::format(R"({{"{}": {}}})", key, value));
    ExpectAllRemoteButTheMood();
    EXPECT_THAT(app.Logged().Errors(),
                testing::Contains(testing::Field(&LogEntry::text, testing::HasSubstr(key))));
    // Some keys occur in several cases, so an error left in the log could satisfy the check of the
    // next one.
    app.Logged().Clear();
  }
}

TEST_F(RemoteConfigTest, ABrokenFileIsLoggedAndAbortsTheProviderForGood) {
  StartWith(kAllValues);
  // The inputs are a truncated object, a list where an object is needed, and an object that is
  // well formed but preceded by 4 << 20 = 4194304 spaces.
  for (const std::string& broken :
       {std::string(R"({"tuningCount": 8,)"), std::string("[8]"), std::string(size_t{4} << 20, ' ') + "{}"}) {
    StartWith(broken);
    // Goes past the point where a slow fetch is given up, to show that the first failure stands
    // and no timeout or retry replaces it.
    app.RunFor(11);
    ExpectLogged({"remote_config.json", "failed with reason: ThirdParty"});
    EXPECT_TRUE(Nimbrel::Ready());
    EXPECT_EQ(FirebaseRemoteConfigService::Instance().State(), InitializationResult::FailedToInitialize);
    EXPECT_EQ(remoteConfig->script.Calls("activate"), 0);
    ExpectAllRemoteButTheMood();
  }
}

TEST_F(RemoteConfigTest, WhicheverStepOfFirebaseFailsTheModuleGoesOnWithItsDefaults) {
  for (const char* step : {"settings", "defaults", "fetch", "activate"}) {
    SCOPED_TRACE(step);
    prepare = [=, this] { remoteConfig->script.Next(step, {.fails = true}); };
    StartWith(kAllValues);
    ExpectLogged({"Error code: 1", "was told to fail", "failed with reason: ThirdParty"});
    EXPECT_TRUE(Nimbrel::Ready());
    EXPECT_FALSE(FirebaseRemoteConfigService::Instance().Ready());
    ExpectAllAuthored();
  }
}

TEST_F(RemoteConfigTest, ASlowFetchTimesOutAndTheProviderStillSucceedsLater) {
  prepare = [this] { remoteConfig->script.Next("fetch", {.delay = 15}); };
  StartWith(kAllValues);
  // `StartWith` has already run 0.6 seconds, so the checks fall at about 9.6, 10.6 and 16.6
  // seconds: before the timeout, after it, and after the fetch that takes 15.
  app.RunFor(9);
  EXPECT_FALSE(Nimbrel::Ready());
  app.RunFor(1);
  ExpectLogged({"[Nimbrel-Firebase] Initialization failed with reason: Timeout"});
  EXPECT_TRUE(Nimbrel::Ready());

  app.RunFor(6);
  EXPECT_TRUE(FirebaseRemoteConfigService::Instance().Ready());
  // The late success makes the provider ready but does not change the values of the running
  // session.
  ExpectAllAuthored();
}

TEST_F(RemoteConfigTest, FieldsOfOneKeyShareOneValue) {
  AddHook(LoadStage::BeforeFirstScene, [] {
    Nimbrel::RegisterConfig(QVUtility::LoadConfig<Twin>());
    Nimbrel::RegisterConfig(QVUtility::LoadConfig<Twin>());
  });
  StartWith(R"({"tuningBig": 9})");
  // The second registration of the same asset starts nothing.
  EXPECT_EQ(app.Logged().Count("Starting configuration: Twin"), 1);
  // No remote value exists for the count, so both assets share the 1 of `Tuning`, not the 50 of
  // `Twin`.
  EXPECT_EQ(QVUtility::LoadConfig<Twin>()->count, 1);
  EXPECT_EQ(QVUtility::LoadConfig<Twin>()->big, 9);
  EXPECT_EQ(Values().big, 9);
}

TEST_F(RemoteConfigTest, ACachedValueThatDoesNotFitIsReplaced) {
  StartWith(kAllValues);
  const std::shared_ptr<Cofferly> cache = Cofferly::PlayerPrefs("Nimbrel");
  // Each entry misfits in its own way: text under an integer key, a list that breaks off, a label
  // of 300 * 1024 characters, and a delay below the minimum of 0.05. The text "7" is not
  // converted, so the count ends at 1.
  cache->Set("tuningCount", std::string("7"));
  cache->Set("tuningOrder", std::string("[9,"));
  cache->Set("tuningLabel", std::string(size_t{300} * 1024, 'x'));
  cache->Set("tuningDelay", 0.0f);
  cache->Save();

  StartWith("{}");
  ExpectLogged({"Re-adding tuningCount to cache", "Couldn't parse order : [9,", "remote key",
                "Re-adding tuningLabel to cache", "Re-adding tuningDelay to cache"});
  EXPECT_EQ(Values().count, 1);
  EXPECT_EQ(Values().label, "authored");
  EXPECT_EQ(Values().delay, 0.1f);
  EXPECT_THAT(Values().order, ElementsAre(1, 2));
  // The misfits have been replaced by now, so this launch has no errors to claim.
  StartWith("{}");
}

TEST_F(RemoteConfigTest, AKeyWithoutAUsableProviderKeepsItsValue) {
  // One key names an unknown provider and the others have none, which gives two different errors
  // and the same outcome.
  WriteConfig("NimbrelConfig", "settingProviderMap: {tuningCount: Nobody}");
  StartWith(kAllValues);
  ExpectLogged({R"("tuningCount" has an invalid provider! (provider: Nobody))", "doesn't have a provider"});
  EXPECT_TRUE(Nimbrel::Ready());
  ExpectAllAuthored();
}

}  // namespace
}  // namespace morvane::sdk
