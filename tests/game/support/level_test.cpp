/*
 * Runs a level in the game scene with only the managers it needs, and plays it through posted
 * touch events. Starting goes in two stages: `LaunchManagers` launches and hooks up the counters,
 * then `EnterGame` loads the scene, spawns the level and waits for it to start. Between the two,
 * saved state and remote entries can still be changed. Touch helpers take points of the world,
 * turn them into screen points and step the app so that the game sees them. The counters fed by
 * the level events tell whether the current level is won.
 */
#include "tests/game/support/level_test.h"

#include "app/setup.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/ui_probe.h"
#include "game/level_play/runtime/level_initializer.h"
#include "game/level_play/runtime/level_manager.h"
#include "game/level_play/state/event_manager.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "game/shell/boot/game_data_manager.h"
#include "game/shell/boot/scene_handler.h"

namespace morvane::game {
namespace {

// Prefers the collider's centre, as an object's origin may lie away from the part that can be
// touched.
Vec2 MiddleOf(const SceneObject& object) {
  const Ref<Collider> collider = object.Get<Collider>();
  return collider ? collider->WorldShape().centre : Vec2(object.Position());
}

}  // namespace

LevelTest::LevelTest() {
  // Takes only the types from the game's full setup. The scenes are replaced by a small one
  // written here, holding the root and the level initializer, and by the game scene.
  app.setup.types = app::MakeSetup({}).types;
  app.setup.scenes = {"Managers", SceneHandler::kGameScene};
  WriteContent("scenes/Managers.yaml", R"(
children:
  Root: {extends: shell/root}
  LevelInitializer: {extends: shell/level_initializer}
)");
}

void LevelTest::LaunchManagers() {
  app.Launch();
  EventManager::OnLevelCompleted.Add([this] { ++winCount; });
  LevelManager::OnLevelStarted.Add([this] {
    ++levelsStarted;
    // Cleared at each start, so that `IsWon` speaks of the level in play and not of one won before
    // it.
    winCount = 0;
  });

  // The level and the end page with the soul bar, as they ship, without the notebook and the cards.
  NimbrelRemoteEntries& entries = GameDataManager::Entries();
  entries.showNotebook = entries.showCrossPromo = false;
}

void LevelTest::EnterGame() {
  // The order matters: the scene is loaded first, then the initializer is set up, and only then is
  // a level spawned into it.
  SceneHandler::Instance()->LoadGameScene();
  LevelInitializer::Instance()->Init();
  LevelInitializer::Instance()->SpawnLevel(PlayerPrefsManager::CurrentLevel(), /*isSpecialLevel=*/false);
  RunUntilLevelStarts();
}

void LevelTest::StartGame() {
  LaunchManagers();
  EnterGame();
}

void LevelTest::StartLevel(std::string_view yaml) {
  // The given YAML is pasted below the `extends` line, so its keys must start at the outermost
  // indentation. The chain runs from test to empty to base, and the middle document adds only a
  // backdrop.
  WriteContent("levels/test.yaml", fmt::format("extends: levels/empty\n{}", yaml));
  WriteContent("levels/empty.yaml",
               "extends: levels/base\nchildren: {Backdrop: {Sprite: {image: rooms/gym}}}");
  StartShippedLevel("levels/test");
}

void LevelTest::StartShippedLevel(const std::string& document) {
  LaunchManagers();
  // Replaced after the launch and before `EnterGame`. Level 0 is the only one in both the map and
  // the order, so the saved position 2 set below must still lead to it.
  LevelInitializer::Instance()->addressableLevelDatas = {{0, Template(document)}};
  NimbrelRemoteEntries& entries = GameDataManager::Entries();
  entries.orderedLevels = entries.shuffledOrderedLevels = LevelOrder{0};
  entries.positionYZeroLevels.clear();

  // Past the first two levels, which offer help unasked.
  PlayerPrefsManager::SetCurrentLevel(2);
  EnterGame();
}

void LevelTest::RunUntilLevelStarts() {
  // Remembers the count on entry, so a level that started before this call does not end the wait.
  const int before = levelsStarted;
  if (!app.RunUntil([&] { return levelsStarted > before; }, 5)) throw std::runtime_error("No level started");
  // Two more frames let the new level settle before a test touches it.
  app.Step(2);
}

// Returns false when the time runs out, so the caller has to check the result.
bool LevelTest::RunUntilWon(double limitSeconds) {
  return app.RunUntil([this] { return IsWon(); }, limitSeconds);
}

LevelController& LevelTest::Level() {
  return *LevelManager::CurrentLevel();
}

// A wrong path throws with its name, where a null reference would only show up later. A level must
// be current before this is called.
SceneObject& LevelTest::At(std::string_view path) {
  const Ref<SceneObject> found = Level().Self().FindChild(path);
  if (!found) throw std::runtime_error(fmt::format("The level has no {}", path));
  return *found;
}

Vec2 LevelTest::PlaceOf(std::string_view path) {
  return MiddleOf(At(path));
}

void LevelTest::Press(Vec2 point, FingerId finger) {
  // Input arrives in screen coordinates while tests think in world ones. The event is only queued,
  // and the step after it lets a frame handle it.
  Input::Post(FingerPressed{finger, View::Current().WorldToScreen(point)});
  app.Step();
}

void LevelTest::MoveTo(Vec2 point, FingerId finger) {
  Input::Post(FingerMoved{finger, View::Current().WorldToScreen(point)});
  app.Step();
}

void LevelTest::Lift(FingerId finger) {
  Input::Post(FingerLifted{finger});
  app.Step();
}

void LevelTest::Tap(std::string_view item) {
  TapAt(PlaceOf(item));
}

void LevelTest::Drag(std::string_view item, Vec2 to) {
  DragBetween(PlaceOf(item), to);
}

void LevelTest::Swipe(std::string_view item, float pixelsUp) {
  SwipeAt(PlaceOf(item), pixelsUp);
}

void LevelTest::TapAt(Vec2 point) {
  Press(point);
  Lift();
}

// Takes three frames, one each for press, move and lift, so the game sees the finger at both ends.
void LevelTest::DragBetween(Vec2 from, Vec2 to) {
  Press(from);
  MoveTo(to);
  Lift();
}

void LevelTest::SwipeAt(Vec2 point, float pixelsUp) {
  Press(point);
  // The distance is in screen pixels, so it is added after the conversion: with -20, a press at
  // (300, 400) moves to (300, 380). No step follows, so the move and the lift reach the game in
  // the same frame, which makes the gesture quick.
  Input::Post(FingerMoved{kFinger, View::Current().WorldToScreen(point) + Vec2(0, pixelsUp)});
  Lift();
}

void LevelTest::FollowTip() {
  // Throws if there is no tip at the moment, so call it only while one is available.
  const LevelTipInfo tip = Level().CurrentTip().value();
  const Vec2 item = MiddleOf(*tip.Item());
  switch (tip.hintType) {
    // The drag ends at the target's origin and not at its collider's middle, unlike the item's own
    // place.
    case HintType::Drag: return DragBetween(item, Vec2(tip.target->Position()));
    case HintType::Tap: return TapAt(item);
    case HintType::Swipe: return SwipeAt(item, -20);
  }
}

void LevelTest::Click(std::string_view button) {
  if (!app.RunUntil([&] { return static_cast<bool>(FindPressable(button)); }, 20)) {
    throw std::runtime_error(fmt::format("{} cannot be pressed", button));
  }
  // The press point is in screen coordinates and `TapAt` expects world ones, which it converts
  // back again. The button is looked up anew after the wait.
  TapAt(View::Current().ScreenToWorld(FindPressable(button)->PressPoint().value()));
}

}  // namespace morvane::game
