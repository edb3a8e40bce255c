#pragma once

#include <string>

#include "engine/content/described.h"
#include "engine/content/field.h"
#include "sdk/foundation/secure_store/cofferly.h"
#include "sdk/privacy_analytics_config/remote_config/remote_settings_service.h"

namespace morvane::sdk {

// One remote field of a settings asset, bound to its entry in the cache. A value that does not fit is logged
// with its key, and the field keeps all of what it had.
class RemoteField {
 public:
  // The asset must last for the run, as those of `Resources` do.
  RemoteField(const Asset& asset, Field field);

  const std::string& Key() const { return field.remote->name; }

  // Takes the cached value, or seeds the cache, and then offers the field's value as its key's default.
  void Bind(Cofferly& cache, RemoteVariables& defaults) const;

  void UpdateCache(IRemoteSettingsService& provider, Cofferly& cache) const;
  void SyncValue(const Cofferly& cache) const;

 private:
  void LoadOrCreateCache(Cofferly& cache) const;

  // For use in a `catch`.
  void LogFailure(const std::string& message) const;

  Field field;
  std::string cacheId;
};

}  // namespace morvane::sdk
