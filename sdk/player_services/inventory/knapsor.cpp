/*
 * Keeps what the player owns in a table in memory, loaded from the store at initialization and
 * written back by `Save`. Until the stored flag says that the initial inventory was given, a start
 * waits for the remote settings and merges it into the stored rows before `Load`. `AddItem` and
 * `RemoveItem` raise an event and then save if `autoSave` is on; otherwise the global save event
 * brings the save. Before the module is ready, lookups find nothing and changes do nothing.
 */
#include "sdk/player_services/inventory/knapsor.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "sdk/foundation/framework/managers/global_events_manager.h"
#include "sdk/player_services/inventory/item_database.h"
#include "sdk/player_services/inventory/knapsor_data_store.h"
#include "sdk/player_services/inventory/knapsor_debugger.h"
#include "sdk/privacy_analytics_config/remote_config/nimbrel.h"

namespace morvane::sdk {
namespace {

// Callers calculate in 64 bits and cut the result here, so 2147483647 plus 1 stays 2147483647 and
// does not overflow.
int Saturated(std::int64_t quantity) {
  return static_cast<int>(
      std::clamp<std::int64_t>(quantity, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// With a limit of 10, owning 8 and adding 5 gives 10, and owning 3 and adding -5 gives 0.
int SumWithinLimit(const Item& item, int owned, int added) {
  const int sum = Saturated(std::int64_t{owned} + added);
  return item.MaxQuantity() > 0 ? std::clamp(sum, 0, item.MaxQuantity()) : sum;
}

InventoryPayload WithInitialInventory(InventoryPayload payload) {
  for (const InventoryEntry& grant : Knapsor::Config().initialInventory) {
    const Ref<Item> item = ItemDatabase::Find(grant.itemId);
    if (!item) continue;
    // The first row is the one to change, as `Load` ignores later rows of the same item.
    const auto row = std::ranges::find(payload.items, grant.itemId, &InventoryEntry::itemId);
    if (row == payload.items.end()) {
      payload.items.push_back({grant.itemId, SumWithinLimit(*item, 0, grant.quantity)});
    } else if (item->MaxQuantity() > 0) {
      row->quantity = SumWithinLimit(*item, row->quantity, grant.quantity);
    }
  }
  // Set even when no grant applied. Once saved, it lets later starts skip the wait for the remote
  // settings.
  payload.initialInventoryGiven = true;
  return payload;
}

// Only logs; initialization goes on with what the store returns.
void OnError(CofferlyError error) {
  Knapsor::Logger().Error("Error loading knapsor cofferly: " + EnumName(error));
}

}  // namespace

void Knapsor::OnLoad() {
  InitializeDebugger();
  AutoInitialize();
}

void Knapsor::Initialize(std::shared_ptr<IKnapsorDataStore> dataStore) {
  // Must come before `Initialize`, as `OnInitialize` picks the store and takes the default one
  // when this is null.
  Instance().dataStore = std::move(dataStore);
  Initialize();
}

void Knapsor::OnInitialize(ResultCallback setResult) {
  IKnapsorDataStore& store = dataStore ? *dataStore : DefaultDataStore::Instance();
  cofferly = store.GetCofferly(OnError);
  const auto stored = cofferly->Get<InventoryPayload>(kInventoryKey);
  // Holds `setResult` by value, as it may run after this method has returned.
  const auto finish = [this, setResult](const InventoryPayload& payload) {
    Load(payload);
    if (!Config().autoSave) GlobalEventsManager::Save.Subscribe({this, &Knapsor::Save});
    setResult(InitializationResult::Initialized);
  };
  // Otherwise the grants wait for the remote settings, whose result is not looked at, so a failed
  // fetch does not block the inventory. Nothing is saved here: the flag and the granted items
  // reach the store together at the next `Save`.
  if (stored.initialInventoryGiven) return finish(stored);

  // The initial inventory is a remote value.
  Nimbrel::WhenReady(
      {this, [finish, stored](InitializationResult) { finish(WithInitialInventory(stored)); }});
}

// Of rows that repeat an item, the first counts.
void Knapsor::Load(const InventoryPayload& payload) {
  initialInventoryGiven = payload.initialInventoryGiven;
  inventory = {};
  for (const InventoryEntry& row : payload.items) {
    const Ref<Item> item = ItemDatabase::Find(row.itemId);
    // A row whose item the settings do not have is left out of the table, and so also of the next
    // `Save`.
    if (!item || inventory.Find(row.itemId)) continue;
    Logger().DebugFormat("Load inventory entry: {0} - {1}", row.itemId, row.quantity);
    inventory.Set(row.itemId, {row.quantity, item});
  }
}

void Knapsor::Save() {
  // Before `Load` the table is empty, and writing it would replace the player's stored items.
  if (!Ready()) return;
  InventoryPayload payload{.initialInventoryGiven = initialInventoryGiven};
  for (const auto& [id, entry] : inventory.entries) payload.items.push_back({id, entry.quantity});
  cofferly->Set(kInventoryKey, payload);
  if (!Config().autoSave) cofferly->Save();
}

ItemEntry* Knapsor::FindEntry(std::string_view itemId) {
  return Ready() ? Instance().inventory.Find(itemId) : nullptr;
}

int Knapsor::GetOwnedQuantity(std::string_view itemId) {
  const ItemEntry* entry = FindEntry(itemId);
  return entry ? entry->quantity : 0;
}

bool Knapsor::IsMaxCapacity(std::string_view itemId) {
  const ItemEntry* entry = FindEntry(itemId);
  // At or above the limit, as `Load` does not clamp: a stored 12 stays 12 under a limit of 10.
  return entry && entry->item->MaxQuantity() > 0 && entry->quantity >= entry->item->MaxQuantity();
}

std::vector<ItemEntry> Knapsor::GetEntries() {
  if (!Ready()) return {};
  return Instance().inventory.ToLists().values;
}

void Knapsor::AddItem(const std::string& itemId, int quantity) {
  const Ref<Item> item = ItemDatabase::Find(itemId);
  if (!Ready() || !item) return;
  if (ItemEntry* entry = FindEntry(itemId)) {
    entry->quantity = SumWithinLimit(*item, entry->quantity, quantity);
  } else {
    if (item->MaxQuantity() > 0) quantity = std::min(quantity, item->MaxQuantity());
    Instance().inventory.Set(itemId, {quantity, item});
  }
  ItemAdded.Raise(itemId, quantity);
  if (Config().autoSave) Instance().Save();
}

void Knapsor::RemoveItem(const std::string& itemId, int quantity) {
  ItemEntry* entry = FindEntry(itemId);
  if (!entry) return;
  const int owned = entry->quantity;
  // The sign does not matter: 3 and -3 both take 3 away, which lets `SetOwnedQuantity` pass its
  // negative difference. `abs` works on 64 bits because the lowest `int` has no positive
  // counterpart.
  entry->quantity = std::max(Saturated(owned - std::abs(std::int64_t{quantity})), 0);
  // Reports what was really taken: removing 8 from 5 leaves 0 and raises 5. The entry stays in the
  // table at 0.
  ItemRemoved.Raise(itemId, owned - entry->quantity);
  if (Config().autoSave) Instance().Save();
}

void Knapsor::SetOwnedQuantity(const std::string& itemId, int quantity) {
  // Going from 4 to 7 adds 3, and from 4 to 1 removes 3. An equal quantity raises no event and
  // saves nothing.
  const int difference = Saturated(std::int64_t{quantity} - GetOwnedQuantity(itemId));
  if (difference < 0) RemoveItem(itemId, difference);
  if (difference > 0) AddItem(itemId, difference);
}

}  // namespace morvane::sdk
