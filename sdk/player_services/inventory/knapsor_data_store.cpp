#include "sdk/player_services/inventory/knapsor_data_store.h"

#include "sdk/player_services/inventory/knapsor.h"

namespace morvane::sdk {

std::shared_ptr<Cofferly> DefaultDataStore::GetCofferly(CofferlyErrorHandler onError) {
  return Cofferly::PlayerPrefs(std::string(Knapsor::kDefaultCofferlyID), std::move(onError),
                               Knapsor::Config().autoSave);
}

}  // namespace morvane::sdk
