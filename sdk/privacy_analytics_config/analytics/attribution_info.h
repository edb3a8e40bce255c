/*
 * Presents a campaign attribution as a read-only interface, with one implementation that wraps
 * Adjust's struct and a placeholder built on it. `Attribution` is a shared pointer to const, so a
 * holder can keep one for as long as it needs, while a change callback is lent only a reference.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/callback.h"
#include "engine/core/per_run.h"
#include "platform/adjust/adjust_config.h"

namespace morvane::sdk {

// Which campaign brought the player to the game.
class IAttributionInfo {
 public:
  virtual ~IAttributionInfo() = default;

  virtual std::string Network() const = 0;
  virtual std::string Adgroup() const = 0;
  virtual std::string Campaign() const = 0;
  virtual std::string Creative() const = 0;
  virtual std::string ClickLabel() const = 0;
  virtual std::string TrackerName() const = 0;
  virtual std::string TrackerToken() const = 0;
  virtual std::string CostType() const = 0;
  // Empty and 0 are different answers: no amount is known, or the amount is zero.
  virtual std::optional<double> CostAmount() const = 0;
  virtual std::string CostCurrency() const = 0;
  virtual std::string FbInstallReferrer() const = 0;
};

using Attribution = std::shared_ptr<const IAttributionInfo>;
using AttributionChangedDelegate = Callback<const IAttributionInfo&>;

// One that Adjust has reported.
class AttributionInfo : public IAttributionInfo {
 public:
  // Taken by value and moved in, so the object owns its texts and does not depend on the caller's
  // struct.
  explicit AttributionInfo(platform::AdjustAttribution attribution) : attribution(std::move(attribution)) {}

  // This and the other text getters return copies, which stay valid after the object is gone.
  std::string Network() const override { return attribution.network; }
  std::string Adgroup() const override { return attribution.adgroup; }
  std::string Campaign() const override { return attribution.campaign; }
  std::string Creative() const override { return attribution.creative; }
  std::string ClickLabel() const override { return attribution.clickLabel; }
  std::string TrackerName() const override { return attribution.trackerName; }
  std::string TrackerToken() const override { return attribution.trackerToken; }
  std::string CostType() const override { return attribution.costType; }
  std::optional<double> CostAmount() const override { return attribution.costAmount; }
  std::string CostCurrency() const override { return attribution.costCurrency; }
  std::string FbInstallReferrer() const override { return attribution.fbInstallReferrer; }

 private:
  platform::AdjustAttribution attribution;
};

// What stands for the attribution until one is reported: empty texts and no cost.
class NullAttribution final : public AttributionInfo {
 public:
  // The amount is set to 0 rather than left empty, so `CostAmount().value_or(5)` gives 0 here. The
  // fields not named keep their defaults.
  NullAttribution() : AttributionInfo({.costAmount = 0}) {}

  static const Attribution& Instance() {
    // Made on the first call and then reused, so later calls find the same object while the slot
    // keeps it. The result is a reference to the slot itself; copy the pointer to share ownership.
    if (!*instance) *instance = std::make_shared<NullAttribution>();
    return *instance;
  }

 private:
  // Holds a null pointer until `Instance` fills it, so read it through that method.
  static inline PerRun<Attribution> instance;
};

}  // namespace morvane::sdk
