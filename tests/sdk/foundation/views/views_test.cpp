/*
 * Opens and closes each kind of standalone view and checks what is shown frame by frame, which
 * events are raised and how the blockers behave. Watch spawns an object from YAML and connects the
 * four events of its view to one list; IsOn and Scale then look at the object spawned last. Events
 * pile up until a test empties the list. Timing is exact because the tests step whole frames at a
 * fixed rate.
 */
#include "engine/core/time.h"
#include "engine/scene/content_check.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "sdk/foundation/views/standalone_views.h"
#include "tests/sdk/foundation/views/views_fixture.h"

namespace morvane::sdk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ViewsTest : public ViewsFixture {
 protected:
  ViewsTest() {
    // A frame lasts 0.125 seconds, which floats hold exactly, so the open amounts can be compared
    // without a tolerance.
    app.SetFrameRate(8);
    app.Launch();
  }

  // Spawns an object and notes the events of its view.
  template <class T>
  Ref<T> Watch(std::string_view yaml) {
    // Replaces the object of an earlier Watch, so the helpers below no longer see that one. The
    // callbacks are added after spawning and miss whatever happens during it.
    object = Spawn(yaml);
    const Ref<T> view = object->Get<T>();
    view->OnOpenBegin.Add([this] { events.emplace_back("opening"); });
    view->OnOpenEnd.Add([this] { events.emplace_back("open"); });
    view->OnCloseBegin.Add([this] { events.emplace_back("closing"); });
    view->OnCloseEnd.Add([this] { events.emplace_back("closed"); });
    return view;
  }

  // The open amount after each of the next frames.
  std::vector<float> Amounts(const LerpView& view, int frames) {
    std::vector<float> amounts;
    for (int i = 0; i < frames; ++i) {
      app.Step();
      // Read after the step, so the first number is the amount one frame after the call before it.
      amounts.push_back(view.CurrentOpenAmount());
    }
    return amounts;
  }

  bool IsOn(std::string_view child) const { return object->FindChild(child)->ActiveSelf(); }
  float Scale() const { return object->FindChild("Root")->LocalScale().x; }

  Ref<SceneObject> object;
  std::vector<std::string> events;
};

constexpr std::string_view kScaled = R"(
StandaloneScaledView: {resetBeforeOpenCall: false, backgroundBlocker: Back, foregroundBlocker: Front}
children: {Back: {}, Root: {}, Front: {}}
)";

TEST_F(ViewsTest, AnInterpolationRunsOnRealTimeAFrameLateBehindItsBlockers) {
  // Game time stands still from here on, yet the view moves, so it has to be running on real time.
  Time::SetScale(0);
  const auto view = Watch<LerpView>(kScaled);
  view->Open();
  // The first frame still shows 0 and the next one 0.25: the movement starts a frame late.
  EXPECT_THAT(Amounts(*view, 2), ElementsAre(0, 0.25f));
  view->Open();
  EXPECT_TRUE(IsOn("Back") && IsOn("Front"));
  EXPECT_EQ(Scale(), 0.25f);
  // The second Open did not start the movement over: it goes on from 0.25 to 0.5 and then straight
  // to the end. The blockers are on until that end.
  EXPECT_THAT(Amounts(*view, 2), ElementsAre(0.5f, 1));
  EXPECT_FALSE(IsOn("Back") || IsOn("Front"));

  view->Close();
  view->Close();
  EXPECT_THAT(Amounts(*view, 4), ElementsAre(1, 0.75f, 0.5f, 0));
  EXPECT_FALSE(IsOn("Root"));
  // Each call was made twice, but each event was raised once.
  EXPECT_THAT(events, ElementsAre("opening", "open", "closing", "closed"));
}

TEST_F(ViewsTest, ACloseGoesBackFromTheAmountShownAndAResetLeavesNothingBehind) {
  const auto view = Watch<LerpView>(kScaled);
  view->Open();
  app.Step(3);
  view->Close();
  // Three frames had brought it to 0.5, so the close starts there and not at 1.
  EXPECT_THAT(Amounts(*view, 3), ElementsAre(0.5f, 0, 0));

  view->Open();
  app.Step(2);
  view->ResetView();
  EXPECT_THAT(Amounts(*view, 4), testing::Each(0));
  EXPECT_TRUE(IsOn("Root"));
  EXPECT_FALSE(IsOn("Back") || IsOn("Front"));
  // The interrupted opening never raised "open", and the reset raised nothing for the opening it
  // cut short.
  EXPECT_THAT(events, ElementsAre("opening", "closing", "closed", "opening"));
}

TEST_F(ViewsTest, AViewThatIsSwitchedOffAndAnEmptyOneFinishAtOnce) {
  // Neither view needs a frame: the four events are raised within the calls themselves, with no
  // step in between. The YAML names no Root, so the view has to supply it.
  for (const char* yaml : {"{active: false, StandaloneScaledView: {}}", "StandaloneEmptyView: {}"}) {
    const auto view = Watch<View>(yaml);
    view->Open();
    EXPECT_TRUE(view->IsOpen() && IsOn("Root"));
    view->Close();
    EXPECT_FALSE(view->IsOpen() || IsOn("Root"));
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("opening", "open", "closing", "closed"));
  }
}

TEST_F(ViewsTest, AFadeSetsOnlyTheAlphaOfItsRootStraightOrThroughItsCurve) {
  for (const auto& [type, alpha] :
       {std::pair{"StandaloneFadedView", 0.25f}, {"StandaloneCurveFadeView", 0.15625f}}) {
    Watch<View>(
        fmt::format("{}: {{}}\nUiImage: {{color: '#FF0000'}}\nchildren: {{Icon: {{UiImage: {{}}}}}}", type))
        ->Open();
    app.Step(2);
    EXPECT_EQ(object->Get<UiImage>()->GetColor(), (Color{1, 0, 0, alpha}));
    // The child has an image too, and it must stay untouched at full white.
    EXPECT_EQ(object->FindChild("Icon")->Get<UiImage>()->GetColor(), kWhite);
  }
}

TEST_F(ViewsTest, ABlockerWithAViewOfItsOwnIsOpenedInsteadOfSwitched) {
  const auto view = Watch<BaseView>(R"(
StandaloneEmptyView: {foregroundBlocker: Front}
children: {Front: {active: false, UiImage: {}, StandaloneEmptyView: {}}}
)");
  const Ref<SceneObject> front = object->FindChild("Front");
  // Its own image must not catch touches by itself.
  EXPECT_FALSE(front->Get<UiImage>()->blocksTouches);
  view->SetInputLock(true);
  EXPECT_TRUE(front->Get<View>()->IsOpen());
  view->SetInputLock(false);
  EXPECT_FALSE(front->Get<View>()->IsOpen());
  // Unlocking closes the blocker's view but leaves its object switched on, unlike a plain blocker,
  // which is switched off.
  EXPECT_TRUE(IsOn("Front"));
}

TEST_F(ViewsTest, BlockersAreMadeAroundTheContentButOnlyOnACanvas) {
  const auto view = Watch<BaseView>("{RectTransform: {size: [300, 200]}, StandaloneEmptyView: {}}");
  view->CreateInputLock();
  view->CreateBgLock();
  // Asking a second time must not add a second overlay, as the list of names below proves.
  view->CreateBgLock();
  std::vector<std::string> names;
  for (const Ref<SceneObject>& child : object->Children()) names.push_back(child->Name());
  // The order of the children puts the background behind the content and the lock in front of it.
  EXPECT_THAT(names, ElementsAre("BgOverlay", "Root", "LockOverlay"));
  EXPECT_FALSE(IsOn("BgOverlay") || IsOn("LockOverlay"));

  view->SetInputLock(true);
  // A size of 300 by 200 around the centre reaches 150 and 100 to each side, so this point lies
  // just inside a corner.
  EXPECT_TRUE(object->FindChild("LockOverlay")->Get<UiImage>()->Catches({149, -99}));

  // Blockers set by hand are put in their places and switched off.
  const auto arranged = Watch<BaseView>(R"(
RectTransform: {size: [300, 200]}
StandaloneEmptyView: {backgroundBlocker: Back, foregroundBlocker: Front}
children: {Front: {UiImage: {}}, Root: {}, Back: {UiImage: {}}}
)");
  arranged->ValidateBackgroundLock();
  arranged->ValidateForegroundLock();
  names.clear();
  for (const Ref<SceneObject>& child : object->Children()) names.push_back(child->Name());
  // The YAML lists them the other way round, so the two calls have to move them.
  EXPECT_THAT(names, ElementsAre("Back", "Root", "Front"));
  EXPECT_FALSE(IsOn("Back") || IsOn("Front"));
  EXPECT_TRUE(object->FindChild("Back")->Get<UiImage>()->Catches({149, -99}));

  // Without a RectTransform there is no canvas object to cover: the call logs and makes nothing.
  Watch<BaseView>("StandaloneEmptyView: {}")->CreateBgLock();
  EXPECT_TRUE(app.Logged().Contains("backgroundBlocker is ineffective in non canvas objects."));
  EXPECT_FALSE(object->FindChild("BgOverlay"));
  Watch<BaseView>("StandaloneEmptyView: {}")->ValidateForegroundLock();
  EXPECT_TRUE(app.Logged().Contains("foregroundBlocker is ineffective in non canvas objects."));
}

TEST_F(ViewsTest, AnAnimatedViewFollowsTheStatesOfTheSampleAnimator) {
  app.SetFrameRate(60);
  const auto view = Watch<View>("StandaloneAnimatedView: {}");
  view->Open();
  app.RunFor(0.2);
  // After 0.2 seconds the animation is still running, so "open" has to be missing.
  EXPECT_THAT(events, ElementsAre("opening"));
  app.RunFor(1);
  EXPECT_FLOAT_EQ(Scale(), 1);

  view->Close();
  app.RunFor(1);
  EXPECT_FLOAT_EQ(Scale(), 0);
  // Closing shrinks the content to nothing but leaves it on, where the scaled view switches its
  // Root off.
  EXPECT_TRUE(IsOn("Root"));
  EXPECT_THAT(std::exchange(events, {}), ElementsAre("opening", "open", "closing", "closed"));

  // The view is closed already, yet closing it again runs the state and raises its events once
  // more.
  view->Close();
  app.Step();
  object->FindChild("Root")->Get<Animator>()->Play("Idle");
  app.RunFor(1);
  EXPECT_THAT(events, ElementsAre("closing", "closed")) << "A state that is left early still ends, once";
}

TEST_F(ViewsTest, TheContentCheckRunsTheSetUpAndReportsWhatAViewCannotUse) {
  // Restricts the check to the three files below, so that results 0, 1 and 2 are a, b and c. The
  // second launch is what brings the changed setup into effect.
  app.setup.contentFolders = {content.Path()};
  WriteContent("a.yaml", "StandaloneFadedView: {}");
  WriteContent("b.yaml", "{StandaloneAnimatedView: {}, Animator: {states: {Idle: {}}}}");
  WriteContent("c.yaml", "StandaloneScaledView: {}");
  app.Launch();

  const auto results =
      CheckContent([](const std::string&, SceneObject& root) { EXPECT_TRUE(root.FindChild("Root")); });
  EXPECT_THAT(results.at(0).problems.at(0).message,
              HasSubstr("There is no suitable component with color element."));
  EXPECT_THAT(results.at(1).problems.at(0).message, HasSubstr("no trigger Open"));
  EXPECT_THAT(results.at(2).problems, testing::IsEmpty());
}

}  // namespace
}  // namespace morvane::sdk
