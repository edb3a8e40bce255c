#pragma once

#include <string>

#include "sdk/ads_applovin/shared/context.h"

namespace morvane::sdk::applovin {

// An ad whose loads can be held back, so that another has the network to itself.
class IApplovinAd {
 public:
  virtual ~IApplovinAd() = default;

  // From now on a request to load is only remembered.
  virtual void BlockLoad() = 0;

  // Runs one load if any was requested meanwhile.
  virtual void UnblockLoad() = 0;
};

// What a load block logs. Each line is given the block's subject.
struct BlockTexts {
  LogLine requested;
  LogLine deferred;
  LogLine blocked;
  LogLine unblocked;
  LogLine resumed;
};

// Implements the block for an ad whose `Load` begins with `if (DeferLoad()) return;`.
class LoadBlock : public IApplovinAd {
 public:
  void BlockLoad() final;
  void UnblockLoad() final;

 protected:
  explicit LoadBlock(const BlockTexts& texts = {}, std::string subject = {})
      : blockTexts(texts), subject(std::move(subject)) {}

  virtual void Load() = 0;
  bool DeferLoad();

 private:
  BlockTexts blockTexts;
  std::string subject;
  bool blockLoad = false;
  bool loadRequested = false;
};

}  // namespace morvane::sdk::applovin
