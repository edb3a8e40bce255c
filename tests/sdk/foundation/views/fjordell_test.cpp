/*
 * Mounts small controllers through the registry and follows them from opening to unmounting. Shop
 * has a model and a view and is set to unmount on close; Toast has neither a view nor that
 * setting, so the two take different paths through the same calls. The fixture writes their
 * content, launches, and spawns the tagged root under which mounts are placed. Destroyed objects
 * are looked at after a further frame, since references to them are tested for having become
 * empty.
 */
#include "sdk/foundation/views/fjordell.h"

#include "sdk/foundation/views/standalone_views.h"
#include "tests/sdk/foundation/views/views_fixture.h"

namespace morvane::sdk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The names set in Initialize are the ones that can be subscribed to: "coins" exists, while "gems"
// is refused further down.
class ShopModel final : public BaseModel {
  void Initialize() override { Set("coins", 5); }
};

class ShopView final : public WithModel<ScaledView, ShopModel> {
 public:
  void Initialize() override {
    Model().Subscribe<int>("coins", {this, [this](bool, int coins) { shown.push_back(coins); }});
  }

  std::vector<int> shown;
  // Goes up and down with the two overrides below, so it shows whether adding and removing are
  // balanced.
  int handlers = 0;

 private:
  void AddHandlers() override { ++handlers; }
  void RemoveHandlers() override { --handlers; }
};

class Shop final : public ModelViewController<ShopView, ShopModel> {
  void AddHandlers() override {}
};

class Toast final : public Controller {
  void Initialize() override {}
  void AddHandlers() override {}
};

class FjordellTest : public ViewsFixture {
 protected:
  FjordellTest() {
    // Types and content have to be in place before the launch, and the root before the first
    // mount.
    app.setup.types.Add<Shop, ShopView, Toast>();
    WriteContent("Fjordell/Shop.yaml", "{Shop: {view: ., SetToUnmountOnClose: true}, ShopView: {}}");
    WriteContent("Fjordell/Toast.yaml", "Toast: {}");
    app.Launch();
    root = Spawn("tag: UIRoot");
    registry = Fjordell::Instance();
  }

  Ref<SceneObject> root;
  Ref<Fjordell> registry;
};

TEST_F(FjordellTest, AModelReachesItsViewOnlyWhileThatIsOpen) {
  const Ref<Shop> shop = registry->Mount<Shop>();
  ShopView& view = shop->GetView();
  shop->Model().Set("coins", 6);
  // The model was changed, but the closed view has heard nothing.
  EXPECT_THAT(view.shown, IsEmpty());

  shop->Open();
  shop->Model().Bind();
  shop->Model().Set("coins", 6);
  shop->Model().Set("coins", 7);
  EXPECT_EQ(view.handlers, 1);
  shop->ResetController();
  shop->Model().Set("coins", 8);
  // The 6 arrives once, although the opening, the extra Bind and the Set of an equal value could
  // each have delivered it. The 8 comes after the reset and stays in the model.
  EXPECT_THAT(view.shown, ElementsAre(6, 7));
  EXPECT_EQ(shop->Model().Get<int>("coins"), 8);

  view.keepBindingsOnWhenClosed = true;
  shop->Open();
  EXPECT_EQ(view.handlers, 0);
}

TEST_F(FjordellTest, AModelDropsAnUnsubscribedCallbackAndRefusesMisuse) {
  const auto model = BaseModel::Create<ShopModel>();
  int calls = 0;
  // Kept in a named binding because Unsubscribe has to be given the same one that was subscribed.
  const BaseModel::Binding<int> count = [&](bool, int) { ++calls; };
  model->Bind();
  model->Subscribe<int>("coins", count);
  model->Unsubscribe<int>("coins", count);
  model->Set("coins", 1);
  model->Unbind();
  model->Bind();
  // One call is the total for the subscription, the change to 1 and the rebinding.
  EXPECT_EQ(calls, 1);

  model->Subscribe<int>("gems", count);
  model->Unsubscribe<int>("coins", nullptr);
  EXPECT_EQ(app.Logged().Take("Cannot subscribe, gems does not exist."), 1);
  EXPECT_EQ(app.Logged().Take("Callback cannot be null."), 1);
  // The model holds an int under this name, so text is refused by an exception and not by a log
  // entry.
  EXPECT_THROW(model->Set("coins", "many"), std::bad_cast);
}

TEST_F(FjordellTest, AControllerUnmountsWhenItsViewHasClosed) {
  // This shop was never opened, so there is no closing to wait for and it is gone at once.
  registry->Mount<Shop>()->Close();
  EXPECT_FALSE(registry->IsAny());

  const Ref<Shop> shop = registry->Mount<Shop>();
  shop->Self().SetActive(true);
  shop->Open();
  app.RunFor(1);
  shop->Close();
  app.RunFor(0.3);
  // The view is still closing after 0.3 seconds and has finished by 0.6; the controller stays
  // mounted for that long.
  EXPECT_TRUE(registry->IsAny<Shop>());
  app.RunFor(0.3);
  EXPECT_FALSE(registry->IsAny());
  EXPECT_EQ(root->ChildCount(), 0);

  // A controller without a view switches its own object, and unmounts at once.
  const Ref<Toast> toast = registry->Mount<Toast>();
  toast->Open();
  EXPECT_TRUE(toast->Self().ActiveSelf());
  toast->ResetController();
  EXPECT_FALSE(toast->Self().ActiveSelf());
  toast->Open();
  toast->Close();
  EXPECT_TRUE(registry->IsAny<Toast>()) << "it was not set to unmount";
  toast->setToUnmountOnClose = true;
  toast->Close();
  EXPECT_FALSE(registry->IsAny());
  app.Step();
  EXPECT_FALSE(toast);
}

TEST_F(FjordellTest, MountsAreKeptByNameAndFoundByType) {
  const Ref<Toast> first = registry->Mount<Toast>();
  const Ref<Toast> second = registry->Mount<Toast>();
  const Ref<Controller> shop = registry->Mount<Controller>("Shop");
  EXPECT_FALSE(first->Self().ActiveSelf());
  EXPECT_EQ(first->Self().Parent(), root);
  EXPECT_THAT(registry->FindAll<Toast>(), ElementsAre(first, second));
  // Searching by the base class finds the two toasts and the shop.
  EXPECT_THAT(registry->FindAll<Controller>(), SizeIs(3));

  const Ref<SceneObject> other = SceneObject::Create("Other");
  // MountSingle hands back the toast that was mounted first and moves it under the new parent
  // instead of making a third.
  EXPECT_EQ(registry->MountSingle<Toast>(other), first);
  EXPECT_EQ(first->Self().Parent(), other);

  // One call by name takes away both toasts.
  registry->Unmount("Toast");
  app.Step();
  EXPECT_FALSE(first || second || registry->IsAny<Toast>());
  registry->Unmount<Shop>();
  app.Step();
  EXPECT_FALSE(shop);
}

TEST_F(FjordellTest, AControllerThatWasDestroyedOtherwiseIsDroppedByTheNextSearch) {
  registry->Mount<Toast>()->Self().Destroy();
  app.Step();
  // IsAny still counts the entry of the destroyed toast. FindFirst is what drops it, so the order
  // of these three checks matters.
  EXPECT_TRUE(registry->IsAny<Toast>());
  EXPECT_FALSE(registry->FindFirst<Toast>());
  EXPECT_FALSE(registry->IsAny<Toast>());
}

TEST_F(FjordellTest, AFailedMountSaysWhyAndLeavesNothing) {
  WriteContent("Fjordell/Broken.yaml", "Toast: {colour: red}");
  // Three different failures: no such content, content without a Toast, and a Toast with a field
  // it does not know.
  for (const char* name : {"Missing", "Shop", "Broken"}) EXPECT_FALSE(registry->Mount<Toast>(name));
  for (const char* error : {"Missing cannot not be loaded.", "Shop cannot not be loaded.",
                            "Toast cannot not be spawned.", "colour"}) {
    EXPECT_EQ(app.Logged().Take(error), 1) << error;
  }
  EXPECT_EQ(root->ChildCount(), 0);

  root->Destroy();
  app.Step();
  EXPECT_THROW(registry->Mount<Toast>(), std::logic_error);
}

TEST_F(FjordellTest, AnAsynchronousMountCallsBackOnlyWithAController) {
  std::vector<Ref<Toast>> mounted;
  const Fjordell::OnMount<Toast> note = [&](Ref<Toast> toast) { mounted.push_back(toast); };
  registry->MountSingleAsync(note);
  EXPECT_THAT(mounted, IsEmpty());
  app.Step(2);
  registry->MountSingleAsync(note);
  // The second request found the toast already mounted and called back without waiting for a
  // frame, so the same toast is noted twice. The exchange empties the list for the next part.
  EXPECT_THAT(std::exchange(mounted, {}),
              ElementsAre(registry->FindFirst<Toast>(), registry->FindFirst<Toast>()));

  registry->loader = std::make_shared<AddressableUiLoader>();
  // This loader cannot deliver within the call, so a synchronous mount throws.
  EXPECT_THROW(registry->Mount<Toast>(), std::logic_error);
  const Ref<SceneObject> doomed = SceneObject::Create("Doomed");
  registry->MountAsync(note, root, "Fjordell/Toast");
  registry->MountAsync(note, doomed, "Fjordell/Toast");
  // Of the three requests one succeeds: the second loses its parent before loading ends, and this
  // one asks for "Toast", which is not an address here.
  registry->MountAsync(note);
  doomed->Destroy();
  app.Step(2);
  EXPECT_THAT(mounted, SizeIs(1));
  EXPECT_EQ(app.Logged().Take("Fjordell/Toast cannot not be spawned."), 1);
  EXPECT_EQ(app.Logged().Take("Toast cannot not be loaded."), 1);
}

}  // namespace
}  // namespace morvane::sdk
