/*
 * Takes remote settings from registration to filled assets. The start needs at least one
 * registered service and then waits for the consent manager; `InitializeInternal` next binds the
 * remote fields to the cache and starts the services. Their answers are counted, and the last one
 * raises `syncEvent`, or `lateSyncEvent` after a late start. Each bound field listens to both: the
 * first updates cache and asset, the second only the cache.
 */
#include "sdk/privacy_analytics_config/remote_config/nimbrel.h"

#include <algorithm>

#include "engine/core/app_info.h"
#include "sdk/privacy_analytics_config/common/text_forms.h"
#include "sdk/privacy_analytics_config/consent/data_usage_consent_manager.h"
#include "sdk/privacy_analytics_config/remote_config/nimbrel_debugger.h"
#include "sdk/privacy_analytics_config/remote_config/remote_field.h"

namespace morvane::sdk {
namespace {

constexpr const char* kStoreId = "Nimbrel";
constexpr std::string_view kVersionKey = "___version___";

}  // namespace

void Nimbrel::OnLoad() {
  InitializeDebugger();
  AutoInitialize();
}

void Nimbrel::RegisterConfig(const Ref<Asset>& config) {
  if (!config) return Logger().Error("You can't register a null object!");
  if (!FindConfig()) return;  // The module's start reports that.
  std::vector<Ref<Asset>>& configs = Config().configLists;
  // An asset listed twice would have its fields bound and synced twice.
  if (std::ranges::find(configs, config) == configs.end()) configs.push_back(config);
}

void Nimbrel::RegisterService(const std::string& name, const Ref<IRemoteSettingsService>& service) {
  // The first registration of a name wins, since the provider map refers to services by name.
  if (Instance().FindService(name)) return Logger().Warn(name + " is already added to Nimbrel");
  Instance().services.push_back({name, service});
  Logger().Debug(name + " is registered to Nimbrel");
}

void Nimbrel::OnInitialize(ResultCallback setResult) {
  initEvent = std::move(setResult);
  if (services.empty()) {
    Logger().Error("There is no service registered!");
    return initEvent(InitializationResult::FailedToInitialize);
  }
  DataUsageConsentManager::WaitForConsent("Nimbrel", Logger(), {this, &Nimbrel::InitializeInternal});
}

void Nimbrel::InitializeInternal() {
  // Has to come before the binding, which would otherwise assign values cached by another version
  // to the fields.
  DropCacheOfOtherVersion();
  for (const Ref<Asset>& config : Config().configLists) {
    if (config) InitializeConfig(*config);
  }

  // Compared with the number of registered services, not of those started so far. With two
  // services, one that answers at once makes it 1 of 2, and the sync waits for the other.
  answerCount = 0;
  // Loops over a copy, so a registration made during a callback can't invalidate the iteration.
  // The name is copied into the handler because this copy is gone when a later answer arrives.
  for (const Provider& provider : std::vector(services)) {
    provider.service->Initialize();
    provider.service->WhenReady({this, [this, name = provider.name](InitializationResult result) {
                                   OnServiceAnswered(name, result);
                                 }});
  }
}

void Nimbrel::DropCacheOfOtherVersion() {
  const std::string& version = AppInfo::Current().version;
  // With "1.4" stored and "1.5" running, the cache is emptied and "1.5" is written afterwards, so
  // the next launch of 1.5 keeps its values.
  if (Cache().Get<StoredValue>(kVersionKey) == StoredValue(version)) return;
  Cache().storedValues.Clear();
  Cache().Set(kVersionKey, version);
}

void Nimbrel::InitializeConfig(Asset& config) {
  Logger().InfoFormat("Starting configuration: {0}", TypeName(typeid(config)));
  const Fields fields = config.AllFields();
  for (const Field& each : fields.All()) {
    if (!each.remote) continue;
    const RemoteField field(config, each);
    // Binding also records the field's default, which must be there before a service is started.
    // The handlers copy `field`, as it ends with this loop.
    field.Bind(Cache(), defaultRemoteVariables);
    lateSyncEvent.Add(&config, [this, field] { Sync(field, /*cacheOnly=*/true); });
    syncEvent.Add(&config, [this, field] { Sync(field, /*cacheOnly=*/false); });
  }
}

// The result is only logged: a service that failed counts as an answer too, so it doesn't hold up
// the others.
void Nimbrel::OnServiceAnswered(const std::string& name, InitializationResult result) {
  ++answerCount;
  Logger().InfoFormat("{0}Initialized service {1}/{2}: {3}; Status: {4}", LateInitialized() ? "Late" : "",
                      answerCount, services.size(), name, EnumName(result));
  if (answerCount == services.size()) AllServicesInitialized();
}

// The handlers write the cache, so it is saved after them. The result comes last, so whoever waits
// for it finds the assets filled.
void Nimbrel::AllServicesInitialized() {
  (LateInitialized() ? lateSyncEvent : syncEvent).Raise();
  Cache().Save();
  initEvent(InitializationResult::Initialized);
}

void Nimbrel::Sync(const RemoteField& field, bool cacheOnly) {
  const auto entry = Config().settingProviderMap.find(field.Key());
  // The field then keeps what `Bind` left in it, the cached value or the authored one.
  if (entry == Config().settingProviderMap.end() || IsBlankText(entry->second))
    return Logger().ErrorFormat("Remote setting field \"{0}\" doesn't have a provider", field.Key());

  const std::string& name = entry->second;
  const Ref<IRemoteSettingsService> provider = FindService(name);
  if (!provider) {
    return Logger().ErrorFormat("Remote setting field \"{0}\" has an invalid provider! (provider: {1})",
                                field.Key(), name);
  }

  Logger().DebugFormat("Remote setting field \"{0}\" is provided by {1}{2}", field.Key(), name,
                       cacheOnly ? " [LATE INITIALIZE - CACHE UPDATE ONLY]" : "");
  // The asset is filled from the cache and not from the provider directly, so when the fetch fails
  // the earlier cached value is used.
  field.UpdateCache(*provider, Cache());
  if (!cacheOnly) field.SyncValue(Cache());
}

Ref<IRemoteSettingsService> Nimbrel::FindService(const std::string& name) const {
  const auto found = std::ranges::find(services, name, &Provider::name);
  return found == services.end() ? nullptr : found->service;
}

// Opened at first use, so the debugger can ask for it before the module has started.
Cofferly& Nimbrel::Cache() {
  if (!cache) cache = Cofferly::PlayerPrefs(kStoreId);
  return *cache;
}

}  // namespace morvane::sdk
