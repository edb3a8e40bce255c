/*
 * Folds load requests made during a block into one: three deferred requests give a single Load.
 * Both flags are cleared before that Load, or it would be deferred again or repeated at the next
 * unblock.
 */
#include "sdk/ads_applovin/shared/load_block.h"

namespace morvane::sdk::applovin {

void LoadBlock::BlockLoad() {
  blockLoad = true;
  blockTexts.blocked(subject);
}

void LoadBlock::UnblockLoad() {
  blockLoad = false;
  blockTexts.unblocked(subject);
  if (!std::exchange(loadRequested, false)) return;
  blockTexts.resumed(subject);
  Load();
}

bool LoadBlock::DeferLoad() {
  blockTexts.requested(subject);
  if (!blockLoad) return false;
  blockTexts.deferred(subject);
  loadRequested = true;
  return true;
}

}  // namespace morvane::sdk::applovin
