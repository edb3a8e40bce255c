#pragma once

#include "platform/firebase/firebase_app.h"
#include "platform/stand_in/stand_in_script.h"

namespace morvane::platform {

// Stands in for Firebase's core, and notes what the crash reporter is told in the journal. Its script's
// operations are "check" and "default_app".
class LocalFirebase final : public IFirebase {
 public:
  Task<DependencyStatus> CheckAndFixDependenciesAsync() override;
  FirebaseApp DefaultApp() override;

  void SetCrashlyticsCollectionEnabled(bool enabled) override;
  void SetCrashlyticsUserId(const std::string& userId) override;

  StandInScript script;
};

// What Firebase's stand-ins throw when their script says so.
FirebaseException ScriptedFirebaseFailure(std::string_view operation);

}  // namespace morvane::platform
