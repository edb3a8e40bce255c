#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/task.h"

namespace morvane::platform {

// What Firebase throws, or fails a task with.
class FirebaseException : public std::runtime_error {
 public:
  FirebaseException(int errorCode, const std::string& message)
      : runtime_error(message), errorCode(errorCode) {}

  int ErrorCode() const { return errorCode; }

 private:
  int errorCode;
};

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableUpdateRequired, UnavailableOther };

// The project that Firebase's products report to.
struct FirebaseApp {
  std::string name;
};

// Firebase's core, with its crash reporter.
class IFirebase {
 public:
  virtual ~IFirebase() = default;

  virtual Task<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
  virtual FirebaseApp DefaultApp() = 0;

  virtual void SetCrashlyticsCollectionEnabled(bool enabled) = 0;
  virtual void SetCrashlyticsUserId(const std::string& userId) = 0;
};

}  // namespace morvane::platform
