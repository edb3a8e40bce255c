#pragma once

#include "sdk/foundation/localization/data_store.h"
#include "sdk/foundation/localization/localize_helper.h"

namespace morvane::sdk {

// Answers from a module's own table: in the active language, or else in the default one.
class BasicLocalizeHelper final : public BaseLocalizeHelper {
 public:
  explicit BasicLocalizeHelper(Ref<BaseDataStore> dataStore) : dataStore(std::move(dataStore)) {}

  std::optional<std::string> TryGet(std::string_view key) const override;
  void UnloadData() override {}

 private:
  void LoadData(const std::string&) override { isBusy = false; }

  Ref<BaseDataStore> dataStore;
};

}  // namespace morvane::sdk
