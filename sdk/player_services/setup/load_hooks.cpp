/*
 * Appends the load hooks of seven player services to the caller's list, all for the stage before
 * the first scene.
 */
#include "sdk/player_services/setup/load_hooks.h"

#include "sdk/player_services/cross_promotion/plaudex.h"
#include "sdk/player_services/haptics/vibrator.h"
#include "sdk/player_services/inventory/item_database.h"
#include "sdk/player_services/inventory/knapsor.h"
#include "sdk/player_services/notifications/wendrel.h"
#include "sdk/player_services/rating/juralis.h"
#include "sdk/player_services/update_gate/mandorin.h"

namespace morvane::sdk {

void AddPlayerServicesHooks(std::vector<LoadHook>& hooks) {
  // Hooks are added in this order, after what the list already holds. The braced list needs every
  // `OnLoad` to have the same signature.
  for (const auto hook : {ItemDatabase::OnLoad, Knapsor::OnLoad, Vibrator::OnLoad, Wendrel::OnLoad,
                          Juralis::OnLoad, Mandorin::OnLoad, Plaudex::OnLoad}) {
    hooks.push_back({LoadStage::BeforeFirstScene, hook});
  }
}

}  // namespace morvane::sdk
