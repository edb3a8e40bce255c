/*
 * Plays the online services locally: both calls are written to the journal, and the script decides
 * whether initialization succeeds.
 */
#include "platform/online_services/local_online_services.h"

#include <stdexcept>

#include "platform/journal/journal_entry.h"

namespace morvane::platform {
namespace {

constexpr const char* kService = "online_services";

}  // namespace

Task<> LocalOnlineServices::InitializeAsync(const InitializationOptions& options) {
  JournalEntry(kService, "initialize").With("environment", options.environmentName).Write();
  // Set before the script is asked, so that an answer given at once is not overwritten.
  state = ServicesInitializationState::Initializing;

  const Promise<> promise;
  script.Answer("initialize", [this, promise](bool succeeds) {
    // Settled before the promise, so that whoever awaits the task finds the final state.
    state = succeeds ? ServicesInitializationState::Initialized : ServicesInitializationState::Uninitialized;
    promise.SetFrom([succeeds] {
      if (!succeeds) throw std::runtime_error("The local online services were told to fail");
    });
  });
  return promise.GetTask();
}

void LocalOnlineServices::SetExternalUserId(const std::string& userId) {
  JournalEntry(kService, "set_external_user_id").With("user_id", userId).Write();
}

}  // namespace morvane::platform
