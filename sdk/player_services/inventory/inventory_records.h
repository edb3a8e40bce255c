#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/fields.h"
#include "sdk/player_services/inventory/item.h"

namespace morvane::sdk {

// An item, and how many of it the player owns.
struct ItemEntry {
  int quantity = 0;
  Ref<Item> item;
};

// A row of the stored inventory, or of the initial one.
struct InventoryEntry {
  static constexpr std::string_view kStoredClass = "QuorvelGames.KnapsorModule.Models.InventoryEntry";

  void StoredMembers(auto member) {
    member("itemId", itemId);
    member("quantity", quantity);
  }

  void Describe(Fields& fields) {
    fields.Optional("itemId", itemId);
    fields.Optional("quantity", quantity);
  }

  std::string ToString() const { return fmt::format("item: {0}; quantity: {1}", itemId, quantity); }

  std::string itemId;
  int quantity = 0;
};

// The inventory as it is stored.
struct InventoryPayload {
  static constexpr std::string_view kStoredClass = "QuorvelGames.KnapsorModule.Models.InventoryPayload";

  void StoredMembers(auto member) {
    member("initialInventoryGiven", initialInventoryGiven);
    member("items", items);
  }

  bool initialInventoryGiven = false;
  std::vector<InventoryEntry> items;
};

}  // namespace morvane::sdk
