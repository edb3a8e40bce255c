/*
 * Checks that one Describe method per type is enough to read it from YAML and to read and write it
 * as JSON. Assets are written as content files and loaded by name, while remote values are parsed
 * into a Node and set on a single field. The tests also cover what happens to bad values, broken
 * assets and paths that leave the content.
 */
#include "engine/content/fields.h"

#include "engine/content/content_library.h"
#include "tests/support/app_test.h"

namespace morvane {
namespace {

using testing::ElementsAre;

// The gap in the numbers lets a test tell a value from a position, and leaves 1 naming no member.
enum class Mood { Calm, Cross = 3 };

struct Offer {
  void Describe(Fields& fields) {
    fields.Optional("title", title);
    fields.Optional("mood", mood);
    fields.Optional("orders", orders);
  }

  std::string title = "none";
  Mood mood = Mood::Calm;
  std::map<int, std::vector<int>> orders;
};

struct ShopConfig : Asset {
  void Describe(Fields& fields) override {
    fields.Remote("Price", price, "price");
    fields.RemoteJson("Offers", offers, "offers");
    fields.Optional("Partner", partner);
  }

  float price = 1;
  std::vector<Offer> offers;
  Ref<ShopConfig> partner;
};

class FieldsTest : public AppTest {
 protected:
  FieldsTest() {
    app.setup.types.Add<ShopConfig>();
    app.Launch();
  }
};

TEST_F(FieldsTest, OneDescriptionServesYamlAndJson) {
  WriteContent("base.yaml", "{asset: ShopConfig, Price: 2.5, Partner: shop}");
  WriteContent("shop.yaml",
               "{extends: base, Partner: base, Offers: [{title: '12', mood: Cross, orders: {2: [4, 5]}}]}");

  const Ref<ShopConfig> shop = Resources::Load<ShopConfig>("shop");

  EXPECT_EQ(shop->price, 2.5f);
  // The two assets refer to each other, and following the circle has to lead back to the same
  // object.
  EXPECT_EQ(shop->partner->partner, shop);
  // YAML gives the mood by name and JSON by number, and the integer key of the map becomes a
  // string.
  const std::string json = R"([{"title":"12","mood":3,"orders":{"2":[4,5]}}])";
  EXPECT_EQ(ToJson(shop->offers), json);
  EXPECT_EQ(ToJson(FromJson<std::vector<Offer>>(json)), json);
  // A null keeps the default, and an unknown key is passed over.
  EXPECT_EQ(FromJson<Offer>(R"({"title": null, "novelty": 1})").title, "none");
}

TEST_F(FieldsTest, ABadRemoteValueLeavesTheWholeField) {
  ShopConfig shop;
  const Fields fields = shop.AllFields();
  const Field& offers = *fields.Find("Offers");
  // Sets a good value first, so that the end of the test can show it survived each refusal.
  offers.Set(Node::ParseJson(R"([{"title": "kept"}])"));

  // In the first text the opening offer is good and the second is not, and neither may be kept.
  // The run of brackets has to be refused without exhausting the stack, and the last number does
  // not fit an int.
  for (const std::string& bad :
       {std::string(R"([{"title": "new"}, {"mood": 1}])"), std::string("[{"), std::string("7"),
        std::string(R"([{"orders": {"x": []}}])"), std::string(100'000, '['),
        std::string(R"([{"orders": {"1": [99999999999]}}])")}) {
    EXPECT_THROW(offers.Set(Node::ParseJson(bad)), ContentError) << bad.substr(0, 40);
  }
  EXPECT_THAT(shop.offers, ElementsAre(testing::Field(&Offer::title, "kept")));
}

TEST_F(FieldsTest, AMissingAssetIsEmptyAndABrokenOneIsLoggedOnce) {
  WriteContent("broken.yaml", "asset: ShopConfig\nPrice: dear");
  EXPECT_FALSE(Resources::Load<ShopConfig>("absent"));
  EXPECT_FALSE(Resources::Load<ShopConfig>("broken"));
  EXPECT_FALSE(Resources::Load<ShopConfig>("broken"));
  EXPECT_EQ(app.Logged().Take("broken.yaml:2: Price: expected a number, found \"dear\""), 1);
}

TEST_F(FieldsTest, NoPathLeadsOutOfTheContent) {
  data.Write("secret.txt", "secret");
  const std::filesystem::path secret = data.Path() / "secret.txt";
  EXPECT_FALSE(ContentLibrary::Current().Read(secret.string()));
  // The same file again, by a relative path that climbs out of the content folder.
  EXPECT_FALSE(ContentLibrary::Current().Read(secret.lexically_relative(content.Path()).string()));
}

}  // namespace
}  // namespace morvane
