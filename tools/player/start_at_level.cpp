#include "tools/player/start_at_level.h"

#include <algorithm>

#include "engine/content/content_library.h"
#include "engine/scene/builder.h"
#include "game/level_play/runtime/level_initializer.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "game/shell/boot/game_data_manager.h"

namespace morvane::playtest {
namespace {

using game::LevelOrder;
using game::LevelTemplates;
using game::PlayerPrefsManager;

// For a level that has no number yet. No shipped level has it.
constexpr int kGuestNumber = 9999;

bool IsSpecial(const std::string& document) {
  const Node level = ContentLibrary::Current().ReadDocument(document);
  return Builder::NameOf(level, document).find("Special") != std::string::npos;
}

int NumberOf(const std::string& document, LevelTemplates& templates) {
  for (const auto& [number, level] : templates) {
    if (level.Path() == document) return number;
  }
  templates[kGuestNumber] = Template(document);
  return kGuestNumber;
}

// Entries without a template are skipped in play, so they do not count here either.
int PlaceInOrder(const std::string& document, LevelTemplates& templates, LevelOrder& order) {
  std::erase_if(order, [&templates](int number) { return !templates.contains(number); });
  const int number = NumberOf(document, templates);
  if (std::ranges::count(order, number) == 0) order.push_back(number);
  return static_cast<int>(std::ranges::find(order, number) - order.begin());
}

LevelOrder& Filled(std::optional<LevelOrder>& order) {
  return order ? *order : order.emplace();
}

void SaveProgressAt(const std::string& document) {
  game::LevelInitializer& levels = *game::LevelInitializer::Instance();
  game::NimbrelRemoteEntries& entries = game::GameDataManager::Entries();
  const bool isSpecial = IsSpecial(document);
  PlayerPrefsManager::SetIsFirstTime(false);
  PlayerPrefsManager::SetIsLastSpecialLevelPlayedAndPassed(!isSpecial);
  if (isSpecial) {
    PlayerPrefsManager::SetFinishedSpecialLevelCount(
        PlaceInOrder(document, levels.specialLevelDatas, Filled(entries.specialLevelOrder)));
    return;
  }

  const auto versioned = entries.allLevelOrders.find(entries.levelOrderVersion);
  LevelOrder& order =
      versioned != entries.allLevelOrders.end() ? versioned->second : Filled(entries.orderedLevels);
  PlayerPrefsManager::SetCurrentLevel(PlaceInOrder(document, levels.addressableLevelDatas, order));
}

}  // namespace

void StartAtLevel(AppSetup& setup, std::string document) {
  // The first scene holds the lists, and none of its components has looked at the saved state yet.
  setup.hooks.push_back(
      {LoadStage::AfterFirstScene, [document = std::move(document)] { SaveProgressAt(document); }});
}

}  // namespace morvane::playtest
