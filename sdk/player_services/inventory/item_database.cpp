/*
 * Loads the inventory settings and copies their items into the list behind `GetItems`.
 */
#include "sdk/player_services/inventory/item_database.h"

#include "sdk/foundation/framework/qv_utility.h"

namespace morvane::sdk {

void ItemDatabase::OnLoad() {
  *config = QVUtility::LoadConfig<KnapsorConfig>();
  // Without settings the list stays empty.
  if (*config) *items = (*config)->itemDatabase.ToLists().values;
}

}  // namespace morvane::sdk
