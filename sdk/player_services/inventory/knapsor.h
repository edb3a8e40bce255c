#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "sdk/foundation/framework/module.h"
#include "sdk/player_services/inventory/knapsor_config.h"

namespace morvane::sdk {

class Cofferly;
class IKnapsorDataStore;
class KnapsorDebugger;

// With an item's id and a quantity.
using InventoryEventDelegate = StaticEvent<const std::string&, int>;

// The player's inventory, by item id. Until the module is ready it holds nothing and takes no changes, and it
// never takes an item that the database lacks. Quantities stop at the limits of an int.
class Knapsor final : public Module<Knapsor, KnapsorConfig, KnapsorDebugger> {
 public:
  static constexpr std::string_view kDefaultCofferlyID = "knapsor";
  static constexpr std::string_view kInventoryKey = "inventory";
  // A store may hold this key too. It is left as it is.
  static constexpr std::string_view kSlotsKey = "inventorySlots";

  // With the quantity asked for, or for an item's first entry the quantity that fitted.
  static inline InventoryEventDelegate ItemAdded;
  // With the quantity that was really taken away.
  static inline InventoryEventDelegate ItemRemoved;

  // The load hook, before the first scene and after that of `ItemDatabase`.
  static void OnLoad();

  using Module::Initialize;
  static void Initialize(std::shared_ptr<IKnapsorDataStore> dataStore);

  static bool HasItem(std::string_view itemId) { return GetOwnedQuantity(itemId) > 0; }
  static int GetOwnedQuantity(std::string_view itemId);
  static bool IsMaxCapacity(std::string_view itemId);
  // In the order in which they were first owned, those that have run out included.
  static std::vector<ItemEntry> GetEntries();

  static void AddItem(const std::string& itemId, int quantity);
  // The quantity's sign is ignored.
  static void RemoveItem(const std::string& itemId, int quantity);
  static void SetOwnedQuantity(const std::string& itemId, int quantity);

 private:
  void OnInitialize(ResultCallback setResult) override;
  void Load(const InventoryPayload& payload);
  void Save();
  static ItemEntry* FindEntry(std::string_view itemId);

  std::shared_ptr<IKnapsorDataStore> dataStore;
  std::shared_ptr<Cofferly> cofferly;
  SerializableDictionary<ItemEntry> inventory;
  bool initialInventoryGiven = false;
};

}  // namespace morvane::sdk
