/*
 * Moves one remote field's value between provider, cache and asset. `Bind` comes first: it loads
 * the cached value into the field, or seeds the cache from the field, and records the default.
 * Later `UpdateCache` brings the provider's value into the cache, and `SyncValue` copies the cache
 * into the field. A fetched value thus passes `CheckBounds` before it can reach the asset, and a
 * failed fetch or assignment is logged instead of thrown.
 */
#include "sdk/privacy_analytics_config/remote_config/remote_field.h"

#include <optional>
#include <type_traits>
#include <variant>

#include "engine/core/log.h"
#include "sdk/foundation/logging/log_extensions.h"
#include "sdk/privacy_analytics_config/remote_config/nimbrel.h"
#include "sdk/privacy_analytics_config/remote_config/nimbrel_utility.h"

namespace morvane::sdk {
namespace {

// Says which key a failure was about.
class RemoteSettingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The largest table that the game is served (the level orders, the promotions) is a few tens of kilobytes.
constexpr size_t kMaxTextBytes = size_t{256} * 1024;

std::optional<double> NumberOf(const StoredValue& value) {
  return std::visit(
      [](const auto& held) -> std::optional<double> {
        using T = std::decay_t<decltype(held)>;
        // C++ counts bool as arithmetic; it is left out so that true isn't compared with a floor
        // or ceiling as 1.
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) return static_cast<double>(held);
        return std::nullopt;
      },
      value.Data());
}

// Refuses, by name, a value past what its field takes.
void CheckBounds(const Field& field, const std::string& key, const StoredValue& value) {
  // The limit itself is allowed: 262144 bytes pass and 262145 are refused.
  if (const auto* text = value.GetIf<std::string>(); text && text->size() > kMaxTextBytes) {
    throw RemoteSettingError(fmt::format("The remote value of \"{}\" is longer than {} KiB: {} bytes", key,
                                         kMaxTextBytes / 1024, text->size()));
  }
  const std::optional<double> number = NumberOf(value);
  // Written as a negated comparison to catch NaN. With a floor of 0, `NaN < 0` is false and would
  // let it through, while `!(NaN >= 0)` is true and refuses it. A value equal to the floor passes.
  if (field.floor && number && !(*number >= *field.floor)) {
    throw RemoteSettingError(
        fmt::format("The remote value of \"{}\" is below its floor of {}: {}", key, *field.floor, *number));
  }
  if (field.ceiling && number && !(*number <= *field.ceiling)) {
    throw RemoteSettingError(fmt::format("The remote value of \"{}\" is above its ceiling of {}: {}", key,
                                         *field.ceiling, *number));
  }
}

}  // namespace

// The id is made from `this->field` because the parameter has been moved from. That needs `field`
// to be declared ahead of `cacheId`.
RemoteField::RemoteField(const Asset& asset, Field field)
    : field(std::move(field)), cacheId(NimbrelUtility::GetCacheId(asset, this->field)) {}

void RemoteField::Bind(Cofferly& cache, RemoteVariables& defaults) const {
  // Runs before the default is taken, so the default is the value the field has afterwards:
  // authored 10 with 25 in the cache gives 25. When fields share an id, the first one bound sets
  // the default, unless a later one has `useAsDefault`.
  LoadOrCreateCache(cache);
  if (!defaults.contains(cacheId) || field.remote->useAsDefault)
    defaults[cacheId] = NimbrelUtility::ExtractValue(field);
  Nimbrel::Logger().DebugFormat(
      "Remote variable field \"{0} ({1} - cache id: {2})\" is waiting for configuration with default value: "
      "{3}",
      Key(), field.name, cacheId, NimbrelUtility::TextOf(defaults[cacheId]));
}

void RemoteField::LoadOrCreateCache(Cofferly& cache) const {
  const auto seed = [&] { cache.Set(cacheId, NimbrelUtility::ExtractValue(field)); };
  const auto cached = cache.Get<StoredValue>(cacheId);
  // An enumeration that is cached in another form than a 32-bit integer is replaced from the
  // field.
  if (!cache.Has(cacheId) || (field.type == FieldType::Enum && !cached.GetIf<int32_t>())) return seed();

  try {
    // A cached value must meet the same bounds as a fetched one. With a ceiling of 100, a cached
    // 500 is overwritten by the field's own 20.
    CheckBounds(field, Key(), cached);
  } catch (...) {
    LogFailure("Re-adding " + Key() + " to cache");
    return seed();
  }
  try {
    NimbrelUtility::AssignValue(field, cached);
  } catch (...) {
    // A JSON text that can't be assigned stays in the cache and the field keeps its value; for
    // other types the cache is seeded again.
    if (NimbrelUtility::TravelsAsJson(field))
      return LogFailure(fmt::format("Couldn't parse {0} : {1}", field.name, NimbrelUtility::TextOf(cached)));
    LogFailure("Re-adding " + Key() + " to cache");
    seed();
  }
}

void RemoteField::UpdateCache(IRemoteSettingsService& provider, Cofferly& cache) const {
  try {
    // A JSON field is requested as text and parsed only when it is assigned.
    const FieldType type = NimbrelUtility::TravelsAsJson(field) ? FieldType::Text : field.type;
    StoredValue value = provider.GetValue(type, Key());
    // Checked before it is stored, so a refused value leaves the earlier cache entry for
    // `SyncValue` to use.
    CheckBounds(field, Key(), value);
    cache.Set(cacheId, std::move(value));
  } catch (...) {
    LogFailure("Couldn't update cache");
  }
}

void RemoteField::SyncValue(const Cofferly& cache) const {
  const auto cached = cache.Get<StoredValue>(cacheId);
  try {
    NimbrelUtility::AssignValue(field, cached);
  } catch (...) {
    LogFailure(NimbrelUtility::TravelsAsJson(field)
                   ? fmt::format("Couldn't parse {0}: {1}", field.name, NimbrelUtility::TextOf(cached))
                   : "Couldn't set value to config field");
  }
}

// Call it only from a catch block: it takes the message from `std::current_exception()`, which is
// null when no exception is being handled.
void RemoteField::LogFailure(const std::string& message) const {
  const RemoteSettingError error(
      fmt::format("remote key \"{}\": {}", Key(), MessageOf(std::current_exception())));
  LogExtensions::Log(std::make_exception_ptr(error), message);
}

}  // namespace morvane::sdk
