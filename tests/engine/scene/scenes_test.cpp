/*
 * Follows scenes through launching, replacing, adding, unloading and failing to load. Three small
 * scenes share a cast: Root asks to survive scene changes when it wakes, Logo does not, and the
 * other scenes refer to one or the other. Loads are operations that advance while the app runs, so
 * a test starts one, runs the app until it is done and then compares the probes' calls.
 */
#include "engine/scene/scenes.h"

#include "tests/engine/scene/probe.h"

namespace morvane {
namespace {

using testing::ElementsAre;

class ScenesTest : public ProbeTest {
 protected:
  ScenesTest() {
    WriteContent("scenes/Start.yaml",
                 "{children: {Root: {Probe: {onAwake: [{call: Survive}]}}, Logo: {Probe: {}}}}");
    // Resolves because Root has outlived the first scene.
    WriteContent("scenes/Game.yaml", "{children: {Hud: {Probe: {other: /Root}}}}");
    // Cannot resolve: Logo goes away with the first scene, so the new one may not refer to it.
    WriteContent("scenes/Broken.yaml", "{children: {Hud: {Probe: {other: /Logo}}}}");
    app.setup.scenes = {"Start", "Game", "Broken"};
  }

  // Returns false when the operation is not done within one second, which a held-back load relies
  // on.
  bool Finish(const SceneOperation& operation) {
    return app.RunUntil([&] { return operation.Done(); }, 1);
  }

  void LaunchQuietly() {
    app.Launch();
    // The first frame gives the starts and first updates, which are then dropped. The listener is
    // added afterwards, so the launch itself is not among the recorded changes.
    app.Step();
    Calls();
    Scenes::ActiveSceneChanged.Add(
        [this](const std::string& from, const std::string& to) { changes.push_back(from + ">" + to); });
  }

  std::vector<std::string> changes;
};

TEST_F(ScenesTest, HooksRunAroundTheFirstScene) {
  // Registered in reverse, so the expected order can come only from the stages.
  for (const LoadStage stage :
       {LoadStage::AfterFirstScene, LoadStage::BeforeFirstScene, LoadStage::Earliest}) {
    app.setup.hooks.push_back({stage, [stage] { Log::Write({LogKind::Plain, "probe", EnumName(stage)}); }});
  }
  app.Launch();
  EXPECT_EQ(Calls(), "Earliest, BeforeFirstScene, Root wakes, Root on, Logo wakes, Logo on, AfterFirstScene");
}

TEST_F(ScenesTest, ASingleLoadReplacesAllButTheSurvivors) {
  LaunchQuietly();
  // Scenes are numbered from 0 in the order of the setup, so 1 is Game.
  const SceneOperation load = Scenes::Load(Scenes::NameAt(1));
  load.AllowActivation(false);
  EXPECT_FALSE(Finish(load));
  // With activation held back the load stops at the ready mark, and the old scene gets no calls.
  EXPECT_EQ(load.Progress(), SceneOperation::kReadyProgress);
  EXPECT_EQ(Calls(), "");

  load.AllowActivation(true);
  ASSERT_TRUE(Finish(load));

  // The old scene ends before the new one wakes. Root is absent, as it neither stops nor wakes
  // again and its first update was logged before.
  EXPECT_EQ(Calls(), "Logo off, Logo ends, Hud wakes, Hud on, Hud starts, Hud updates");
  EXPECT_EQ(Scenes::FindObject("Hud")->Get<Probe>()->other->Self().Name(), "Root");
  EXPECT_THAT(changes, ElementsAre("Start>Game"));
}

TEST_F(ScenesTest, AnAdditiveSceneTakesItsObjectsWithItWhenUnloaded) {
  LaunchQuietly();
  ASSERT_TRUE(Finish(Scenes::Load("Game", SceneMode::Additive)));
  // Adding a scene does not make it the active one; that takes the call below.
  EXPECT_EQ(Scenes::ActiveName(), "Start");
  Scenes::SetActive("Game");
  // New objects belong to the active scene, here Game, so this one goes when Game is unloaded.
  // Start then becomes active again.
  const Ref<SceneObject> created = SceneObject::Create("Created");

  ASSERT_TRUE(Finish(Scenes::Unload("Game")));

  EXPECT_FALSE(created);
  EXPECT_FALSE(Scenes::FindObject("Hud"));
  EXPECT_TRUE(Scenes::FindObject("Logo"));
  EXPECT_EQ(Scenes::ActiveName(), "Start");
}

TEST_F(ScenesTest, ABrokenSceneLeavesTheOldOneStanding) {
  LaunchQuietly();
  // An unlisted name throws at once. A listed scene with bad content fails later, through its
  // operation.
  EXPECT_THROW(Scenes::Load("Nowhere"), std::invalid_argument);

  const SceneOperation load = Scenes::Load("Broken");
  ASSERT_TRUE(Finish(load));

  EXPECT_TRUE(load.Failed());
  EXPECT_EQ(app.Logged().Take("scenes/Broken.yaml:1: Probe.other: no object \"/Logo\""), 1);
  // No "Logo off": the failure came to light before anything of the old scene was touched.
  EXPECT_EQ(Calls(), "");
}

}  // namespace
}  // namespace morvane
