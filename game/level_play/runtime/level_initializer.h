#pragma once

#include <map>
#include <optional>

#include "engine/core/event.h"
#include "engine/scene/template.h"
#include "game/level_play/state/nimbrel_remote_entries.h"
#include "game/level_play/state/scene_singleton.h"

namespace morvane::game {

// Level templates by the numbers with which orders and remote texts name them.
using LevelTemplates = std::map<int, Template>;

// The entry at that place of an order that repeats for ever. Throws for an empty order.
int EntryAt(const LevelOrder& order, int position);

// Knows the levels and their order, and spawns them. It lasts the whole run, and so does the level under it.
class LevelInitializer final : public SceneSingleton<LevelInitializer> {
 public:
  // The orders have been built.
  static inline StaticEvent<> LevelInitializerReady;

  void Describe(Fields& fields) override;

  // Builds the orders once remote configuration has had its say, and raises `LevelInitializerReady`.
  void Init();

  // The lists that this build plays: the test list in a test build that has one, the game's otherwise.
  void ChooseLevelLists();

  // Entries that name no template are left out, and an order that has none left becomes the templates' own.
  void SetLevelOrders();

  // The normal order that the remote entries ask for.
  std::optional<LevelOrder> CheckLevelOrder() const;

  // Starts loading the level at that place of its order. It replaces the present one some frames later.
  void SpawnLevel(int index, bool isSpecialLevel);

  LevelTemplates addressableLevelDatas;
  LevelTemplates specialLevelDatas;
  LevelTemplates levelsToTest;

  LevelTemplates activeLevels;
  LevelTemplates activeSpecialLevels;
  LevelOrder activeOrderedLevels;
  LevelOrder activeOrderedSpecialLevels;

  // The level that arrived last, until the next is asked for.
  Ref<SceneObject> newLevel;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void OnInitializationCompleted();
  void OnLevelTemplateInstantiated(const Ref<SceneObject>& level);
  void LevelManagerAwake() { StartLevel(); }
  void StartLevel();

  Ref<SceneObject> levelsParent;
};

}  // namespace morvane::game
