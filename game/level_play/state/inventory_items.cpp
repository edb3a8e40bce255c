/*
 * Asks sdk::Knapsor for the item on each call, so no answer is kept here.
 */
#include "game/level_play/state/inventory_items.h"

#include "sdk/player_services/inventory/knapsor.h"

namespace morvane::game {

bool OwnsAdFreeItem() {
  return sdk::Knapsor::HasItem(kAdFreeItem);
}

bool OwnsDailyHintsItem() {
  return sdk::Knapsor::HasItem(kDailyHintsItem);
}

}  // namespace morvane::game
