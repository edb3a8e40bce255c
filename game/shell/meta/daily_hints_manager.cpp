/*
 * Refills the hints of a player who owns the daily-hints item. Both the inventory becoming ready
 * and the item being added lead to CheckDailyHintsItem, which grants after a whole day or on a
 * first grant.
 */
#include "game/shell/meta/daily_hints_manager.h"

#include "engine/core/time.h"
#include "game/level_play/state/inventory_items.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "sdk/player_services/inventory/knapsor.h"

namespace morvane::game {

void DailyHintsManager::OnEnable() {
  sdk::Knapsor::ItemAdded.Add(this, &DailyHintsManager::ItemAddedToKnapsor);
}

void DailyHintsManager::OnDisable() {
  sdk::Knapsor::ItemAdded.RemoveAll(this);
}

void DailyHintsManager::Start() {
  sdk::Knapsor::WhenReady({this, [this](sdk::InitializationResult) { CheckDailyHintsItem(); }});
}

void DailyHintsManager::CheckDailyHintsItem() {
  if (!OwnsDailyHintsItem()) return;
  Log::Info("Daily hints item is owned, checking on {}.", Self().Name());
  Daily5HintCheck();
}

void DailyHintsManager::ItemAddedToKnapsor(const std::string& itemId, int /*quantity*/) {
  Log::Info("Item {} added, heard on {}.", itemId, Self().Name());
  if (itemId != kDailyHintsItem) return;
  // Set before the check, which would otherwise grant nothing on a day count of zero.
  isFirstGrant = true;
  CheckDailyHintsItem();
}

int DailyHintsManager::DaysPassedFromLastSession() {
  const DateTime now = Calendar::LocalNow();
  const std::optional<DateTime> last = DateTime::Parse(PlayerPrefsManager::Daily5HintsLastGivenDay());
  if (!last) {
    // With no readable date, counting starts now, and this call reports no day passed.
    PlayerPrefsManager::SetDaily5HintsLastGivenDay(now.ToString());
    return 0;
  }
  // Whole days of 24 hours, not calendar days: 23 hours across midnight give 0.
  return static_cast<int>(std::chrono::duration_cast<std::chrono::days>(now - *last).count());
}

void DailyHintsManager::Daily5HintCheck() {
  if (DaysPassedFromLastSession() <= 0 && !isFirstGrant) return;
  // Sets the count instead of adding to it: 2 hints become 5, not 7.
  PlayerPrefsManager::SetPlayerHintCount(kDailyHints);
  PlayerPrefsManager::SetDaily5HintsLastGivenDay(Calendar::LocalNow().ToString());
}

}  // namespace morvane::game
