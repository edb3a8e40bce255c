#pragma once

#include <memory>

#include "sdk/foundation/framework/singleton.h"
#include "sdk/foundation/secure_store/cofferly.h"

namespace morvane::sdk {

// Where the inventory is kept.
class IKnapsorDataStore {
 public:
  virtual ~IKnapsorDataStore() = default;
  virtual std::shared_ptr<Cofferly> GetCofferly(CofferlyErrorHandler onError) = 0;
};

// Keeps it among the preferences.
class DefaultDataStore final : public IKnapsorDataStore, public Singleton<DefaultDataStore> {
 public:
  std::shared_ptr<Cofferly> GetCofferly(CofferlyErrorHandler onError) override;
};

}  // namespace morvane::sdk
