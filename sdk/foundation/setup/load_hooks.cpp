/*
 * Queues the foundation's start-up functions for the engine, each under the load stage at which it
 * is to run. None is called here; the list just holds them.
 */
#include "sdk/foundation/setup/load_hooks.h"

#include "sdk/foundation/framework/managers/engine_main_thread_dispatcher.h"
#include "sdk/foundation/framework/managers/global_events_manager.h"
#include "sdk/foundation/framework/managers/internet_connection_manager.h"
#include "sdk/foundation/framework/managers/pause_state_manager.h"
#include "sdk/foundation/framework/utilities/date_time_utility.h"
#include "sdk/foundation/localization/globarin.h"

namespace morvane::sdk {

void AddFoundationHooks(std::vector<LoadHook>& hooks) {
  hooks.push_back({LoadStage::Earliest, DateTimeUtility::Start});
  // These four share a stage and are told apart only by their order in the list.
  hooks.push_back({LoadStage::BeforeFirstScene, EngineMainThreadDispatcher::Instance});
  hooks.push_back({LoadStage::BeforeFirstScene, GlobalEventsManager::Inject});
  hooks.push_back({LoadStage::BeforeFirstScene, InternetConnectionManager::Inject});
  hooks.push_back({LoadStage::BeforeFirstScene, Globarin::InjectDefault});
  hooks.push_back({LoadStage::AfterFirstScene, PauseStateManager::Inject});
}

}  // namespace morvane::sdk
