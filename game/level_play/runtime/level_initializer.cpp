/*
 * Builds the orders in which levels are played, each a list of template numbers, and spawns levels
 * from them. The orders are built at the start, or once initialization reports that it is done.
 * `SpawnLevel` asks the scene handler for a template, whose arrival is stored in `newLevel`. The
 * level starts when both it and a `LevelManager` are there, so the arrival of either one tries.
 */
#include "game/level_play/runtime/level_initializer.h"

#include <algorithm>

#include "game/level_play/runtime/level_manager.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "game/shell/boot/game_data_manager.h"
#include "game/shell/boot/initialize_manager.h"
#include "game/shell/boot/morvane_root.h"
#include "game/shell/boot/scene_handler.h"

namespace morvane::game {
namespace {

// The map is sorted by its keys, so this order runs from the lowest number to the highest.
LevelOrder NaturalOrder(const LevelTemplates& templates) {
  LevelOrder order;
  for (const auto& [number, level] : templates) order.push_back(number);
  return order;
}

// With templates 1, 2 and 3, the order 3, 9, 1 becomes 3, 1. Repeated numbers stay.
LevelOrder PlayableOrder(LevelOrder order, const LevelTemplates& templates) {
  std::erase_if(order, [&templates](int number) {
    if (templates.contains(number)) return false;
    Log::Warn("The level order names level {}, which does not exist", number);
    return true;
  });
  return order.empty() ? NaturalOrder(templates) : order;
}

}  // namespace

int EntryAt(const LevelOrder& order, int position) {
  if (order.empty()) throw std::logic_error("There are no levels");
  // In an order of three, position 4 gives the second entry. Negative positions count as 0, since
  // the unsigned remainder would otherwise turn them into some arbitrary place.
  return order[std::max(position, 0) % order.size()];
}

void LevelInitializer::Describe(Fields& fields) {
  fields.Required("levelsParent", levelsParent);
  fields.Required("addressableLevelDatas", addressableLevelDatas);
  fields.Optional("specialLevelDatas", specialLevelDatas);
  fields.Optional("levelsToTest", levelsToTest);
}

void LevelInitializer::Awake() {
  if (ClaimInstance()) Self().KeepAcrossScenes();
}

void LevelInitializer::OnEnable() {
  SceneHandler::OnLevelTemplateInstantiated.Add(this, &LevelInitializer::OnLevelTemplateInstantiated);
  LevelManager::OnAwake.Add(this, &LevelInitializer::LevelManagerAwake);
}

void LevelInitializer::OnDisable() {
  SceneHandler::OnLevelTemplateInstantiated.RemoveAll(this);
  LevelManager::OnAwake.RemoveAll(this);
}

void LevelInitializer::Start() {
  if (const auto startUp = InitializeManager::Instance(); startUp && startUp->isInitialized) {
    Init();
  } else {
    InitializeManager::OnInitializationCompleted.Add(this, &LevelInitializer::OnInitializationCompleted);
  }
}

void LevelInitializer::OnInitializationCompleted() {
  // Unsubscribes first, so that a further event does not build the orders again.
  InitializeManager::OnInitializationCompleted.RemoveAll(this);
  Init();
}

void LevelInitializer::Init() {
  ChooseLevelLists();
  LevelInitializerReady.Raise();
}

void LevelInitializer::ChooseLevelLists() {
  // Must come first, because it fills the same fields that the test list then replaces. The
  // special levels stay the game's own.
  SetLevelOrders();
  if (MorvaneRoot::Instance()->isTestBuild && !levelsToTest.empty()) {
    activeLevels = levelsToTest;
    activeOrderedLevels = NaturalOrder(levelsToTest);
  }
}

void LevelInitializer::SetLevelOrders() {
  activeLevels = addressableLevelDatas;
  activeSpecialLevels = specialLevelDatas;
  // Without a remote order the present one is kept and filtered again. On the first run that one
  // is empty, which leads to the natural order.
  activeOrderedSpecialLevels = PlayableOrder(
      GameDataManager::Entries().specialLevelOrder.value_or(activeOrderedSpecialLevels), activeSpecialLevels);
  activeOrderedLevels = PlayableOrder(CheckLevelOrder().value_or(activeOrderedLevels), activeLevels);
}

// Once the game is completed the shuffled order applies. Before that, it is the one listed under
// the remote version, or else the plain one. An empty result lets the caller keep the order it
// has.
std::optional<LevelOrder> LevelInitializer::CheckLevelOrder() const {
  const NimbrelRemoteEntries& entries = GameDataManager::Entries();
  if (PlayerPrefsManager::IsGameCompleted()) return entries.shuffledOrderedLevels;
  const auto versioned = entries.allLevelOrders.find(entries.levelOrderVersion);
  return versioned != entries.allLevelOrders.end() ? versioned->second : entries.orderedLevels;
}

void LevelInitializer::SpawnLevel(int index, bool isSpecialLevel) {
  // Cleared so that a `LevelManager` that awakes during loading does not start the previous level.
  newLevel = nullptr;
  SceneHandler& scenes = *SceneHandler::Instance();
  if (isSpecialLevel && !activeOrderedSpecialLevels.empty()) {
    const int number = EntryAt(activeOrderedSpecialLevels, index);
    // `at` throws for an unknown number. `PlayableOrder` has left only numbers with a template, so
    // an order and its templates must be changed together.
    scenes.InstantiateLevelTemplate(activeSpecialLevels.at(number), levelsParent, /*isLevelUp=*/true);
    return;
  }

  // Where there are no special levels, play goes on with the normal ones.
  const int number =
      EntryAt(activeOrderedLevels, isSpecialLevel ? PlayerPrefsManager::CurrentLevel() : index);
  // False only outside test builds, for normal levels that the remote list names.
  const bool isLevelUp = MorvaneRoot::Instance()->isTestBuild ||
                         std::ranges::count(GameDataManager::Entries().positionYZeroLevels, number) == 0;
  scenes.InstantiateLevelTemplate(activeLevels.at(number), levelsParent, isLevelUp);
}

void LevelInitializer::OnLevelTemplateInstantiated(const Ref<SceneObject>& level) {
  newLevel = level;
  StartLevel();
}

void LevelInitializer::StartLevel() {
  if (newLevel && LevelManager::Instance()) LevelManager::Instance()->StartScene();
}

}  // namespace morvane::game
