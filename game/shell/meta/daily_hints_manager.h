#pragma once

#include <string>

#include "sdk/foundation/framework/singleton_behaviour.h"

namespace morvane::game {

// The daily-hints item brings a stock of five hints once a day, counted in whole days from the last grant.
// The check runs when the item is bought, and once a launch when the inventory is ready.
class DailyHintsManager final : public sdk::SingletonBehaviour<DailyHintsManager> {
 public:
  static constexpr int kDailyHints = 5;

  void CheckDailyHintsItem();
  void ItemAddedToKnapsor(const std::string& itemId, int quantity);
  void Daily5HintCheck();
  static int DaysPassedFromLastSession();

  // The item was added in this run, so every check in it grants.
  bool isFirstGrant = false;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
};

}  // namespace morvane::game
