/*
 * Builds item definitions, from code or from described fields, and prints them.
 */
#include "sdk/player_services/inventory/item.h"

#include "engine/content/fields.h"

namespace morvane::sdk {

// `consumable` is not a parameter and stays false.
std::unique_ptr<Item> Item::Create(std::string id, std::string title, int maxQuantity) {
  auto item = std::make_unique<Item>();
  item->id = std::move(id);
  item->title = std::move(title);
  item->maxQuantity = maxQuantity;
  return item;
}

void Item::Describe(Fields& fields) {
  fields.Required("id", id);
  fields.Optional("title", title);
  fields.Optional("consumable", consumable);
  fields.Optional("maxQuantity", maxQuantity);
}

std::string Item::ToString() const {
  // Asks the virtual `MaxQuantity()`, so a derived item prints its own limit and not the field.
  return fmt::format("Item id: {0}\nTitle: {1}\nMaxQuantity: {2}", id, title, MaxQuantity());
}

}  // namespace morvane::sdk
