/*
 * Drives the inventory with a database of two items, a key that is capped at three and a coin
 * without a cap. A test writes configuration, remote data or a stored payload first, then starts
 * the module and reads quantities and announcements back. Relaunching the app, or deleting and
 * overwriting the "knapsor" preference, decides what the next start finds.
 */
#include <limits>

#include "engine/core/preferences.h"
#include "sdk/foundation/secure_store/cofferly.h"
#include "sdk/player_services/inventory/item_database.h"
#include "sdk/player_services/inventory/knapsor.h"
#include "tests/sdk/player_services/services_test.h"

namespace morvane::sdk {
namespace {

constexpr int kMost = std::numeric_limits<int>::max();
constexpr int kLeast = std::numeric_limits<int>::min();

class InventoryTest : public ServicesTest {
 protected:
  InventoryTest() {
    // Without maxQuantity the maximum is 0, which means no limit.
    WriteContent("Coin.yaml", "asset: Item\nid: coin");
    WriteContent("Key.yaml", "asset: Item\nid: key\nmaxQuantity: 3");
    Configure("");
  }

  // The key is listed before the coin, against the alphabet, so a test can tell the authored order
  // from a sorted one.
  void Configure(const std::string& more) {
    WriteConfig("KnapsorConfig", "itemDatabase: {key: Key, coin: Coin}\n" + more);
  }

  // An item whose quantity fell to zero still has an entry and shows as "key=0 ", unlike one that
  // was never owned.
  static std::string Owned() {
    std::string text;
    for (const ItemEntry& entry : Knapsor::GetEntries())
      text += fmt::format("{}={} ", entry.item->Id(), entry.quantity);
    return text;
  }
};

TEST_F(InventoryTest, ChangesKeepWithinTheLimitsAndAreAnnounced) {
  StartModule<Knapsor>();
  std::string heard;
  Knapsor::ItemAdded.Add(
      [&](const std::string& id, int count) { heard += fmt::format("+{}:{}", id, count); });
  Knapsor::ItemRemoved.Add(
      [&](const std::string& id, int count) { heard += fmt::format("-{}:{}", id, count); });

  // Each row holds the change, the id, the amount passed, the quantity owned afterwards and the
  // announcement. The rows build on one another, so their order matters. A removal ignores the
  // sign and announces what was really taken: -2 takes two of three keys, and 5 then takes the one
  // left. kLeast has no positive counterpart in an int, yet it must empty the coins without
  // overflowing.
  const std::vector<std::tuple<void (*)(const std::string&, int), std::string, int, int, std::string>> steps =
      {
          {Knapsor::RemoveItem, "key", 1, 0, ""},
          {Knapsor::AddItem, "key", 5, 3, "+key:3"},
          {Knapsor::AddItem, "key", kMost, 3, "+key:2147483647"},
          {Knapsor::RemoveItem, "key", -2, 1, "-key:2"},
          {Knapsor::RemoveItem, "key", 5, 0, "-key:1"},
          {Knapsor::SetOwnedQuantity, "key", 0, 0, ""},
          {Knapsor::SetOwnedQuantity, "coin", 7, 7, "+coin:7"},
          {Knapsor::SetOwnedQuantity, "coin", kLeast, 0, "-coin:7"},
          {Knapsor::AddItem, "coin", kMost, kMost, "+coin:2147483647"},
          {Knapsor::AddItem, "coin", 1, kMost, "+coin:1"},
          {Knapsor::RemoveItem, "coin", kLeast, 0, "-coin:2147483647"},
          {Knapsor::AddItem, "unknown", 1, 0, ""},
      };
  for (const auto& [change, id, quantity, owned, announcement] : steps) {
    SCOPED_TRACE(id + " " + std::to_string(quantity));
    change(id, quantity);
    EXPECT_EQ(Knapsor::GetOwnedQuantity(id), owned);
    EXPECT_EQ(Knapsor::HasItem(id), owned > 0);
    // The coin has no cap, so it doesn't count as full even at the largest int.
    EXPECT_EQ(Knapsor::IsMaxCapacity(id), id == "key" && owned == 3);
    // The exchange empties the text, so a step is compared with its own announcement alone.
    EXPECT_EQ(std::exchange(heard, ""), announcement);
  }
}

TEST_F(InventoryTest, SurvivesARelaunchAndGrantsTheRemoteInventoryOnce) {
  // Nine keys are cut to the cap of three, and the unknown "gone" is skipped.
  SetRemote(Json::parse(
      R"({"initialInventory": [{"itemId": "coin", "quantity": 10}, {"itemId": "gone", "quantity": 1},
                                                 {"itemId": "key", "quantity": 9}]})"));
  for (const char* autoSave : {"true", "false"}) {
    Configure(fmt::format("AutoSave: {}", autoSave));
    StartModule<Knapsor>();
    EXPECT_EQ(Owned(), "coin=10 key=3 ");
    // Nothing is saved explicitly here, so the removal has to survive the relaunch with AutoSave
    // on and off alike.
    Knapsor::RemoveItem("key", 3);

    app.Launch();
    // Before Initialize the inventory is empty and takes no changes: the coins are still ten
    // afterwards.
    Knapsor::AddItem("coin", 1);
    EXPECT_EQ(Owned(), "");
    Knapsor::Initialize();
    EXPECT_EQ(Owned(), "coin=10 key=0 ") << "It need not wait for remote configuration again";
    app.Quit();
    app.Launch();
    // Without this the second round would find the keys at 0 and get no initial inventory. It is
    // done in a launch that hasn't initialised the module.
    Preferences::Delete("knapsor");
  }
}

TEST_F(InventoryTest, StartsFromRepeatedUnknownAndUnreadableRows) {
  app.Launch();
  // The key stands in two rows. The first one counts, so one key is owned, neither two nor three.
  Cofferly::PlayerPrefs("knapsor", nullptr, true)
      ->Set("inventory", InventoryPayload{true, {{"key", 1}, {"gone", 4}, {"key", 2}}});
  StartModule<Knapsor>();
  EXPECT_EQ(Owned(), "key=1 ");

  Preferences::SetString("knapsor", "AAAA");
  Configure("initialInventory: [{itemId: coin, quantity: 2}]");
  StartModule<Knapsor>();
  ExpectLogged({"Error loading knapsor cofferly: CorruptedFile"});
  app.Logged().Take("Cofferly");
  EXPECT_TRUE(Knapsor::Ready());
  // The key from the earlier store is gone: the damaged one is replaced, not merged.
  EXPECT_FALSE(Knapsor::HasItem("key"));
}

TEST_F(InventoryTest, TheDatabaseKeepsTheAuthoredOrder) {
  app.Launch();
  EXPECT_THAT(ItemDatabase::Filter(),
              testing::ElementsAre(ItemDatabase::Find("key"), ItemDatabase::Find("coin")));
  // A maximum of 0 picks out the item without a limit.
  EXPECT_THAT(ItemDatabase::Filter([](const Item& item) { return item.MaxQuantity() == 0; }),
              testing::ElementsAre(ItemDatabase::Find("coin")));
}

}  // namespace

}  // namespace morvane::sdk
