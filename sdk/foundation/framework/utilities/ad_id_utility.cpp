/*
 * Fetches the advertising id through Java on a worker and keeps a non-empty one for the rest of
 * the run. FetchAndDo answers from that value or enqueues Fetch, which awaits AdIdQuery::GetId,
 * stores the id and calls back. A failure is logged, and the callback still runs.
 */
#include "sdk/foundation/framework/utilities/ad_id_utility.h"

#include <mutex>

#include "engine/core/backend.h"
#include "engine/core/workers.h"
#include "platform/java/advertising_id_client.h"
#include "sdk/foundation/framework/managers/engine_main_thread_dispatcher.h"
#include "sdk/foundation/logging/log_manager.h"

namespace morvane::sdk {
namespace {

using platform::IJavaBridge;

// Asks the client, and keeps each Java handle once it has it. Workers share it and may outlive the run.
class AdIdQuery {
 public:
  explicit AdIdQuery(IJavaBridge* installed) : bridge(installed ? installed->shared_from_this() : nullptr) {}

  std::string GetId() {
    // Overlapping fetches take turns, and the later one finds the handles already set. A step that
    // throws leaves its own handle unset, so the next call resumes there.
    const std::scoped_lock lock(mutex);
    if (!bridge) throw platform::JavaError("This device has no Java runtime.");
    if (!engineCurrentActivity) engineCurrentActivity = bridge->CurrentActivity();
    if (!advertisingIdClient) advertisingIdClient.emplace(*bridge);
    if (!adInfo) adInfo = advertisingIdClient->GetAdvertisingIdInfo(engineCurrentActivity);
    return adInfo->GetId();
  }

 private:
  std::mutex mutex;
  std::shared_ptr<IJavaBridge> bridge;
  platform::JavaObject engineCurrentActivity;
  std::optional<platform::AdvertisingIdClient> advertisingIdClient;
  std::optional<platform::AdvertisingIdClient::Info> adInfo;
};

struct AdId {
  std::shared_ptr<AdIdQuery> query = std::make_shared<AdIdQuery>(Backend<IJavaBridge>::Find());
  std::string value;
};

PerRun<AdId> adId;

Routine Fetch(Callback<const std::string&> callback) {
  std::string id;
  try {
    // The lambda copies the shared pointer, so the query and its mutex last as long as the worker
    // needs them.
    id = co_await Workers::Run([query = adId->query] { return query->GetId(); });
    adId->value = id;
  } catch (...) {
    LogManager::GetLogger("AdIdUtility").Error("Error while fetching Ad ID", std::current_exception());
  }
  callback(id);
}

}  // namespace

void AdIdUtility::FetchAndDo(Callback<const std::string&> callback) {
  if (!adId->value.empty()) return callback(adId->value);
  EngineMainThreadDispatcher::Enqueue(Fetch(std::move(callback)));
}

}  // namespace morvane::sdk
