#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/per_run.h"
#include "sdk/player_services/inventory/knapsor_config.h"

namespace morvane::sdk {

// The items that exist, whether or not the inventory is ready.
class ItemDatabase {
 public:
  // The load hook, before the first scene.
  static void OnLoad();

  // In the order of the settings.
  static const std::vector<Ref<Item>>& GetItems() { return *items; }

  // Those that are a `T` and satisfy the predicate, if there is one.
  template <std::derived_from<Item> T = Item>
  static std::vector<Ref<T>> Filter(
      const std::type_identity_t<std::function<bool(const T&)>>& predicate = nullptr) {
    std::vector<Ref<T>> found;
    for (const Ref<Item>& item : GetItems()) {
      const Ref<T> typed = item.As<T>();
      if (typed && (!predicate || predicate(*typed))) found.push_back(typed);
    }
    return found;
  }

  // Empty unless there is an item of that id that is a `T`.
  template <std::derived_from<Item> T = Item>
  static Ref<T> Find(std::string_view id) {
    const Ref<Item>* item = *config ? (*config)->itemDatabase.Find(id) : nullptr;
    return item ? item->As<T>() : nullptr;
  }

 private:
  static inline PerRun<Ref<KnapsorConfig>> config;
  static inline PerRun<std::vector<Ref<Item>>> items;
};

}  // namespace morvane::sdk
