#include "sdk/player_services/inventory/knapsor_config.h"

#include <stdexcept>

namespace morvane::sdk {

void KnapsorConfig::Describe(Fields& fields) {
  fields.Optional("itemDatabase", itemDatabase);
  fields.RemoteJson("initialInventory", initialInventory, "initialInventory");
  fields.Optional("AutoSave", autoSave);
}

void KnapsorConfig::Validate() {
  for (const auto& [id, item] : itemDatabase.entries) {
    if (item && item->Id() != id)
      throw std::invalid_argument(fmt::format("the item under \"{}\" has the id \"{}\"", id, item->Id()));
  }
}

}  // namespace morvane::sdk
