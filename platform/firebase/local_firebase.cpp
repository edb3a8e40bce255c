#include "platform/firebase/local_firebase.h"

#include "platform/journal/journal_entry.h"

namespace morvane::platform {
namespace {

constexpr const char* kCrashlytics = "crashlytics";
constexpr int kScriptedErrorCode = 1;

}  // namespace

Task<DependencyStatus> LocalFirebase::CheckAndFixDependenciesAsync() {
  const Promise<DependencyStatus> promise;
  script.Answer("check", [promise](bool succeeds) {
    // A scripted failure still completes the task, with a status and not an exception.
    promise.Set(succeeds ? DependencyStatus::Available : DependencyStatus::UnavailableOther);
  });
  return promise.GetTask();
}

FirebaseApp LocalFirebase::DefaultApp() {
  if (script.Fails("default_app")) throw ScriptedFirebaseFailure("default_app");
  return {"local"};
}

void LocalFirebase::SetCrashlyticsCollectionEnabled(bool enabled) {
  JournalEntry(kCrashlytics, "set_collection").With("enabled", enabled).Write();
}

void LocalFirebase::SetCrashlyticsUserId(const std::string& userId) {
  JournalEntry(kCrashlytics, "set_user_id").With("user_id", userId).Write();
}

FirebaseException ScriptedFirebaseFailure(std::string_view operation) {
  return {kScriptedErrorCode, fmt::format("The local Firebase was told to fail at \"{}\"", operation)};
}

}  // namespace morvane::platform
