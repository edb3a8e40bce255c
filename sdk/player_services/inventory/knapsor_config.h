#pragma once

#include <vector>

#include "sdk/foundation/framework/module_config.h"
#include "sdk/player_services/inventory/inventory_records.h"
#include "sdk/player_services/serializable_dictionary.h"

namespace morvane::sdk {

// The items that exist, and those that a new player is given.
class KnapsorConfig final : public ModuleConfig {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;
  bool InternetRequired() const override { return false; }

  SerializableDictionary<Ref<Item>> itemDatabase;
  std::vector<InventoryEntry> initialInventory;
  // Otherwise the inventory is saved at a pause and at quit.
  bool autoSave = true;
};

}  // namespace morvane::sdk
