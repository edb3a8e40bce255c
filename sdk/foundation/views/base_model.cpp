/*
 * Switches a model's recorded subscriptions on and off together and checks the arguments of
 * Subscribe and Unsubscribe.
 */
#include "sdk/foundation/views/base_model.h"

#include <utility>

#include "engine/core/log.h"

namespace morvane::sdk {

void BaseModel::Bind() {
  // The flag makes a repeated Bind do nothing; otherwise each callback would be subscribed twice.
  if (std::exchange(isBound, true)) return;
  for (const auto& [key, member] : cache) member->Bind();
}

void BaseModel::Unbind() {
  if (!std::exchange(isBound, false)) return;
  for (const auto& [key, member] : cache) member->Unbind();
}

bool BaseModel::Accepts(std::string_view action, const std::string& key, bool hasCallback) const {
  if (!cache.contains(key)) {
    Log::Error("Cannot {}, {} does not exist.", action, key);
    return false;
  }
  if (!hasCallback) Log::Error("Callback cannot be null.");
  return hasCallback;
}

}  // namespace morvane::sdk
