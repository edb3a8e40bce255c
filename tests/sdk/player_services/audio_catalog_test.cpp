/*
 * Checks how a key is turned into a sound through the catalogue, its groups and their weights. The
 * constructor writes the catalogue and the groups, but each test launches by itself, since the
 * settings written just before the launch differ. What was played is judged by recording the
 * output for some seconds and reading its level or how long it was heard. Refusals are read from
 * the log.
 */
#include <limits>

#include "sdk/player_services/audio/log_wrapper.h"
#include "sdk/player_services/audio/sound_components.h"
#include "tests/sdk/player_services/audio_test.h"

namespace morvane::sdk {
namespace {

enum class Key { Hum, Unknown };

class AudioCatalogTest : public AudioTest {
 protected:
  AudioCatalogTest() {
    // Keys and values are paired by position: six keys and five values leave Surplus without one.
    // Other points back at the catalogue, which is not a group and so counts as null.
    WriteContent("Catalog.yaml",
                 "asset: CantorelDictionary\n"
                 "Catalog:\n"
                 "  keyData: [Hum, Varied, Sequence, Empty, Other, Surplus]\n"
                 "  valueData: [Hum, Varied, Sequence, Empty, Catalog]");
    WriteGroup("Hum", "data: [{clip: two, volume: 0.5}]\nuseRandom: true");
    // With a weight of 0 the first clip is never drawn, so this group always plays "two", at a
    // volume between 0.2 and 0.3.
    WriteGroup("Varied",
               "data: [{clip: one, randomWeight: 0}, {clip: two}]\nuseRandom: true\n"
               "volumeRange: {minValue: 0.2, maxValue: 0.3}");
    WriteGroup("Sequence", "data: [{clip: one}, {clip: two}]\nplayInSequence: true");
    WriteGroup("Empty", "");
  }

  void WriteGroup(const std::string& name, const std::string& fields) {
    WriteContent(name + ".yaml", "asset: CantorelSubGroup\n" + fields);
  }

  void Launch(const std::string& settings = "CantorelDictionary: Catalog") {
    WriteContent("CantorelSettings.yaml", "asset: CantorelSettings\n" + settings);
    app.Launch();
  }
};

TEST_F(AudioCatalogTest, WeightsDecideTheDraw) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
  // Two of these add up to more than a float can hold, and still each must get half of the draws.
  constexpr float kHuge = std::numeric_limits<float>::max();
  constexpr int kDraws = 2000;
  // With the share of the draws that each index should get.
  const std::vector<std::pair<std::vector<float>, std::map<int, double>>> cases = {
      {{}, {{-1, 1}}},
      {{0, 0}, {{-1, 1}}},
      {{0, 0, 2}, {{2, 1}}},
      {{9, kInfinity, 1}, {{1, 1}}},
      {{-5, 1, kNan, 3}, {{1, 0.25}, {3, 0.75}}},
      {{kHuge, kHuge}, {{0, 0.5}, {1, 0.5}}},
  };
  Launch();
  // Negative and NaN weights count as nothing: {-5, 1, NaN, 3} leaves a sum of 4, hence shares of
  // 1/4 and 3/4. An infinite weight wins every draw, and without a positive weight the index is
  // -1.
  for (const auto& [weights, expected] : cases) {
    std::vector<CantorelSingleData> entries;
    for (const float weight : weights) entries.push_back({.randomWeight = weight});
    std::map<int, double> shares;
    for (int i = 0; i < kDraws; ++i)
      shares[CantorelSubGroup::GetRandomWeightedIndex(entries)] += 1.0 / kDraws;
    // Shows that no other index was ever drawn. It has to come before the loop below, whose
    // shares[index] would insert a missing one.
    EXPECT_EQ(shares.size(), expected.size());
    // For a share of a half, 2000 draws scatter by about 0.011, so 0.04 leaves more than three
    // times that.
    for (const auto& [index, share] : expected) EXPECT_NEAR(shares[index], share, 0.04);
  }

  const auto sequence = Resources::Load<CantorelSubGroup>("Sequence");
  // The result points into the group's own data instead of at a copy.
  EXPECT_EQ(sequence->SelectFromGroup(1), &sequence->data[1]);
  for (const int outside : {-2, -1, 2}) EXPECT_FALSE(sequence->SelectFromGroup(outside));
}

TEST_F(AudioCatalogTest, KeysPlayAndStopTheirEntries) {
  Launch();
  EXPECT_TRUE(Player().PlayThis(Key::Hum));
  EXPECT_NEAR(Record(0.5).levels.back(), 0.5, 0.01);
  Player().StopThis(Key::Hum);
  EXPECT_EQ(Record(2).SecondsHeard(), 0);

  // The length of 2 tells that the clip was "two", and 0.25 give or take 0.05 spans the whole
  // volume range.
  EXPECT_EQ(Player().PlayThis("Varied")->length, 2);
  EXPECT_NEAR(Record(0.5).levels.back(), 0.25, 0.05);
}

TEST_F(AudioCatalogTest, EachRefusalSaysWhy) {
  Launch();
  // The reasons include the key where the message appends it, so a refusal of another key would
  // not match.
  for (const auto& [key, reason] : {std::pair{"Surplus", "Could not find this item on dictionary"},
                                    {"Other", "dictionary value is null with key: Other"},
                                    {"Empty", "with no clip selectedEmpty"},
                                    {"Sequence", "is somehow nullSequence"}}) {
    EXPECT_FALSE(Player().PlayThis(key));
    EXPECT_EQ(app.Logged().Take(reason), 1) << key;
  }
  Player().StopThis(Key::Unknown);
  EXPECT_EQ(app.Logged().Take("We couldn't find a valid sound operation to stop"), 1);
}

TEST_F(AudioCatalogTest, StubModeSilencesOnlyNames) {
  Launch("CantorelDictionary: Catalog\nAudioService: {isStubService: true}");
  EXPECT_FALSE(Player().PlayThis("Hum"));
  EXPECT_TRUE(app.Logged().Contains("cantorel as stub"));
  // The same entry asked for by its enumerator is played even in stub mode.
  EXPECT_TRUE(Player().PlayThis(Key::Hum));
}

TEST_F(AudioCatalogTest, WithoutACatalogANameIsLoadedAndThenKept) {
  Launch("AudioService: {LogInfo: SURPRESS}");
  // Nothing is returned while the clip is still being loaded, but it is heard once it arrives. The
  // second call finds it loaded and returns a handle at once.
  EXPECT_FALSE(Player().PlayThis("one"));
  EXPECT_NEAR(Record(2).SecondsHeard(), 1, 0.1);
  EXPECT_TRUE(Player().PlayThis("one"));
}

TEST_F(AudioCatalogTest, AListPlaysOneAfterTheOther) {
  Launch();
  std::vector<CantorelSingleData> entries = {
      {.clip = AudioClip::Load("two")}, {.resourceName = "skipped"}, {.clip = AudioClip::Load("rise")}};
  // The entry without a clip keeps its place in the result as null, so handles and entries still
  // match by index.
  EXPECT_THAT(Player().PlayThis(entries),
              testing::ElementsAre(testing::NotNull(), nullptr, testing::NotNull()));
  const Recording heard = Record(4);
  EXPECT_NEAR(heard.At(1.5), 1, 0.01);
  // "two" takes the first 2 seconds, so this is the middle of "rise"; the skipped entry adds no
  // pause, and the total is 2 + 1.
  EXPECT_NEAR(heard.At(2.5), 0.5, 0.1);
  EXPECT_NEAR(heard.SecondsHeard(), 3, 0.15);
}

TEST_F(AudioCatalogTest, ATriggerLoopsItsGroupOrDoesNothing) {
  Launch();
  Spawn("CantorelSoundAction: {soundGroup: Sequence}")->Get<CantorelSoundAction>()->TriggerSound();
  EXPECT_EQ(app.Logged().Take("contains no clip"), 1);
  Spawn("CantorelSoundAction: {soundGroup: Varied}")->Get<CantorelSoundAction>()->TriggerSound();
  // The clip lasts 2 seconds, so being heard for all 5 means that it loops.
  EXPECT_NEAR(Record(5).SecondsHeard(), 5, 0.1);
}

TEST_F(AudioCatalogTest, TheLogLevelFiltersWarningsAndErrorsApart) {
  // The levels are not steps of one scale: DEBUG and WARN let warnings through but hold errors
  // back, and ERROR does the reverse.
  for (const auto& [level, warnings, errors] :
       {std::tuple{"VERBOSE", 1, 1}, {"DEBUG", 1, 0}, {"WARN", 1, 0}, {"ERROR", 0, 1}, {"SURPRESS", 0, 0}}) {
    Launch(fmt::format("AudioService: {{LogInfo: {}}}", level));
    LogWrapper::Warning("mind");
    LogWrapper::Error("ouch");
    EXPECT_EQ(app.Logged().Take("mind"), warnings) << level;
    EXPECT_EQ(app.Logged().Take("ouch"), errors) << level;
  }
}

}  // namespace

}  // namespace morvane::sdk
