/*
 * Imitates the start of the Facebook SDK: the script decides how Init ends, and only a successful
 * end lets ActivateApp write to the journal.
 */
#include "platform/facebook/local_facebook.h"

#include "platform/journal/journal_entry.h"

namespace morvane::platform {

void LocalFacebook::Init(Callback<> onInitComplete, Callback<bool> onHideEngine) {
  hideEngine = std::move(onHideEngine);
  Conduct conduct = script.Take("init");
  conduct.fromAnotherThread = false;  // The interface promises the main thread.
  script.Deliver(conduct, {this, [this, conduct, onInitComplete] {
                             // Set before the caller is told, because the caller learns the result
                             // from IsInitialized.
                             initialized = !conduct.fails;
                             onInitComplete();
                           }});
}

void LocalFacebook::ActivateApp() {
  // An activation before the start has ended, or after it failed, leaves no trace.
  if (initialized) JournalEntry("facebook", "activate_app").With("app_id", appId).Write();
}

}  // namespace morvane::platform
