/*
 * Tests the encrypted key-value store with known vectors, damaged blobs, typed values, failing
 * saves and opens on worker threads. The fixture configures the pass phrase that belongs to the
 * vectors and launches the app; `Open` then puts a blob into the preferences and opens a store on
 * it. A blob that cannot be read gives an empty store and one call of the error handler, counted
 * in `errors`, which tests reset with `exchange(0)` between cases.
 */
#include "sdk/foundation/secure_store/cofferly.h"

#include <random>

#include "engine/core/files.h"
#include "engine/core/frame.h"
#include "engine/core/preferences.h"
#include "tests/sdk/foundation/secure_store/store_vectors.h"
#include "tests/sdk/support/sdk_test.h"

namespace morvane::sdk {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

struct Reminder {
  static constexpr std::string_view kStoredClass = "QuorvelGames.WendrelModule.Notification";

  // The strings are the names in the store, and the same function serves saving and loading, so a
  // changed string no longer matches values saved under the old one.
  void StoredMembers(auto member) {
    member("Id", id);
    member("Subtitle", subtitle);
    member("RepeatInterval", repeat);
  }

  bool operator==(const Reminder&) const = default;

  int id = 0;
  std::string subtitle;
  std::optional<TimeSpan> repeat;
};

// Must be given exactly one block of bytes, as the copy does not check the length.
Rijndael256::Block BlockOf(const Json& hex) {
  Rijndael256::Block block;
  std::ranges::copy(FromHex(hex), block.begin());
  return block;
}

class CofferlyTest : public SdkTest {
 protected:
  CofferlyTest() {
    WriteConfig("CofferlyConfig", "passPhrase: " + passPhrase);
    app.Launch();
  }

  // Runs after each test: whatever it did, the pass phrase must not have reached the log.
  ~CofferlyTest() override { EXPECT_FALSE(app.Logged().Contains(passPhrase)); }

  std::shared_ptr<Cofferly> Open(const std::string& base64) {
    Preferences::SetString("store", base64);
    return Cofferly::PlayerPrefs("store", countErrors);
  }

  // Declared before `passPhrase`, which is read from it; members are initialized in this order,
  // before the constructor body uses them.
  const Json file = LoadStoreVectors();
  const std::string passPhrase = file["pass_phrase"];
  // Atomic because opens on worker threads share this handler.
  std::atomic<int> errors = 0;
  const CofferlyErrorHandler countErrors = [this](CofferlyError error) {
    // Other errors add 0, so an expected 1 also confirms the kind.
    errors += error == CofferlyError::CorruptedFile;
  };
};

using CofferlyThreads = CofferlyTest;

TEST_F(CofferlyTest, AllVectorsHoldBothWays) {
  for (const Json& known : file.at("rijndael256_cbc_pkcs7")) {
    SCOPED_TRACE(known["name"]);
    const Rijndael256 cipher(BlockOf(known["key_hex"]));
    EXPECT_EQ(cipher.Encrypt(BlockOf(known["iv_hex"]), FromHex(known["plain_hex"])),
              FromHex(known["cipher_hex"]));
    EXPECT_EQ(cipher.Decrypt(BlockOf(known["iv_hex"]), FromHex(known["cipher_hex"])),
              FromHex(known["plain_hex"]));
  }

  const Encryptor encryptor(passPhrase);
  for (const Json& known : file.at("vectors")) {
    SCOPED_TRACE(known["name"]);
    const std::string text = known["blob_base64"];
    const Bytes blob = FromBase64(text);
    Bytes plaintext = FromBase64(known["nrbf_base64"].get<std::string>());
    plaintext.resize(plaintext.size() + known["zero_tail"].get<std::size_t>());
    EXPECT_EQ(ToBase64(blob), text);
    EXPECT_EQ(encryptor.DeriveKey(ByteView(blob).first(32)), BlockOf(known["key_hex"]));
    EXPECT_EQ(encryptor.Decrypt(blob), plaintext);

    const auto store = Open(text);
    EXPECT_EQ(Notation(store->storedValues), WithoutRemarks(known["expected"]));
    store->Save();
    // Saving unchanged values yields another blob, so the check that follows compares values, not
    // text.
    EXPECT_NE(Preferences::GetString("store"), text);
    EXPECT_EQ(Notation(Cofferly::PlayerPrefs("store")->storedValues), WithoutRemarks(known["expected"]));
    EXPECT_EQ(errors.exchange(0), 0);
  }

  for (const Json& known : file.at("rejects")) {
    SCOPED_TRACE(known["name"]);
    EXPECT_THAT(Open(known["blob_base64"])->storedValues.entries, testing::IsEmpty());
    EXPECT_EQ(errors.exchange(0), 1);
    // Opening a rejected blob leaves it in the preferences as it was.
    EXPECT_EQ(Preferences::GetString("store"), known["blob_base64"].get<std::string>());
  }
}

TEST_F(CofferlyTest, AMutatedBlobOpensOrIsReportedOnce) {
  std::mt19937 random(7);
  int reported = 0;
  for (const Json& known : file["vectors"]) {
    for (int round = 0; round < 10; ++round) {
      Bytes blob = FromBase64(known["blob_base64"].get<std::string>());
      blob[random() % blob.size()] ^= 1 << random() % 8;
      // The first round also cuts the blob, perhaps down to nothing.
      if (round == 0) blob.resize(random() % blob.size());
      const auto store = Open(ToBase64(blob));
      EXPECT_TRUE(errors == 0 || (errors == 1 && store->storedValues.entries.empty()));
      reported += errors.exchange(0);
    }
  }
  // Guards against changes that do no harm at all, with which the loop would prove nothing about
  // reports.
  EXPECT_GT(reported, 0);
}

TEST_F(CofferlyTest, TypedValuesOutlastTheRunOnlyOnceSaved) {
  const std::vector<Reminder> reminders = {{1, "", std::nullopt}, {2, "Daily", 24h}};
  const std::map<std::string, bool> consents = {{"a", true}, {"b", false}};
  auto store = Cofferly::PlayerPrefs("store");
  EXPECT_TRUE(app.Logged().Contains("Cofferly : No save file found. Creating new one."));
  store->Set("count", 1);
  store->Set("count", 2);
  store->Set("name", "Ada");
  store->Set("reminders", reminders);
  store->Set("consents", consents);
  EXPECT_FALSE(Preferences::Has("store"));
  store->Save();
  store->Set("unsaved", true);

  app.Launch();
  store = Cofferly::PlayerPrefs("store");
  EXPECT_EQ(store->Get<int>("count"), 2);
  EXPECT_EQ(store->Get<std::string>("name"), "Ada");
  EXPECT_EQ(store->Get<std::vector<Reminder>>("reminders"), reminders);
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // argument.
  EXPECT_EQ((store->Get<std::map<std::string, bool>>("consents")), consents);
  EXPECT_EQ(store->Get<StoredList>("reminders").of, Reminder::kStoredClass);
  EXPECT_FALSE(store->Has("unsaved"));
  EXPECT_EQ(store->Get("missing", 0.5), 0.5);
  // A stored int is not converted to double.
  EXPECT_THROW(store->Get<double>("count"), InvalidCastError);
}

TEST_F(CofferlyTest, AFileStoreHoldsTheSameBlobAndKeepsItWhenASaveFails) {
  const auto store = Cofferly::PersistentPath("player", countErrors, true);
  // The last argument of `PersistentPath` makes `Set` save, so the file is there without a call of
  // `Save`.
  store->Set("level", std::uint64_t{37});
  const std::string blob = ReadFile(data.Path() / "player.cofferly").value();
  EXPECT_EQ(Open(ToBase64(AsBytes(blob)))->Get<std::uint64_t>("level"), 37u);

  // Text in a list declared as `System.Int32` cannot be serialized; the file must keep the blob
  // with level 37.
  store->Set("bad", StoredList{"System.Int32", {"not a number"}});
  EXPECT_EQ(errors, 1);
  EXPECT_TRUE(app.Logged().Contains("Error raised at serialization process"));
  EXPECT_EQ(ReadFile(data.Path() / "player.cofferly"), blob);
  EXPECT_EQ(Cofferly::PersistentPath("player")->Get<std::uint64_t>("level"), 37u);

  data.Write("blocked", "a file in the way");
  Cofferly::PersistentPath("blocked/store")->Save();
  EXPECT_TRUE(app.Logged().Contains("CofferlyPersistentPath.Save() operation raised an error."));
}

TEST_F(CofferlyTest, TextThatIsNotBase64IsCorruptOnEitherWayOfOpening) {
  for (const char* text : {"not*base", "QUJ", "QQ==QQ==", "Q==="}) {
    EXPECT_FALSE(Open(text)->Has("count")) << text;
    EXPECT_EQ(errors.exchange(0), 1) << text;
    const auto opening = Cofferly::PlayerPrefsAsync("store", countErrors);
    app.Step();
    ASSERT_TRUE(opening.Done()) << text;
    EXPECT_TRUE(opening.Result()->storedValues.entries.empty()) << text;
    EXPECT_EQ(errors.exchange(0), 1) << text;
    EXPECT_EQ(app.Logged().Take("Error raised at deserialization process"), 2) << text;
  }
}

TEST_F(CofferlyTest, TheQueuedStepOfAnAsynchronousOpenKeepsValuesSetSince) {
  const auto opening = Cofferly::PlayerPrefsAsync("store");
  // `early` goes into the store before the queued step runs; a step that put fresh contents in
  // place would lose it.
  Frame::Input.Add([opening] { opening.Result()->Set("early", true); });  // Before the dispatcher's turn.
  app.Step();
  EXPECT_TRUE(app.Logged().Contains("Cofferly> No save file found. Creating new one."));
  EXPECT_TRUE(opening.Result()->Has("early"));
}

TEST_F(CofferlyThreads, StoresOpenOnWorkersWhileTheMainThreadSaves) {
  app.setup.realThreads = true;
  // The fixture has launched already, so the thread setting needs a new launch.
  app.Launch();
  const auto store = Cofferly::PlayerPrefs("store", nullptr, true);
  std::vector<Task<std::shared_ptr<Cofferly>>> openings;
  for (int i = 0; i < 8; ++i) {
    store->Set("count", i);
    // Each open must see the blob of its own moment: the one started after count 3 yields 3,
    // though later saves replace the preference while it may still be running.
    openings.push_back(Cofferly::PlayerPrefsAsync("store", countErrors));
  }
  Preferences::SetString("damaged", "AAAA");
  openings.push_back(Cofferly::PlayerPrefsAsync("damaged", countErrors));

  ASSERT_TRUE(app.WaitFor(
      [&] { return std::ranges::all_of(openings, [](const auto& task) { return task.Done(); }); }));
  for (int i = 0; i < 8; ++i) EXPECT_EQ(openings[i].Result()->Get<int>("count"), i);
  EXPECT_EQ(errors, 1);
}

}  // namespace
}  // namespace morvane::sdk
