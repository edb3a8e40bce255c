#pragma once

#include <atomic>

#include "platform/online_services/online_services.h"
#include "platform/stand_in/stand_in_script.h"

namespace morvane::platform {

// Stands in for the online services, and notes what they are told in the journal. Its script's operation is
// "initialize".
class LocalOnlineServices final : public IOnlineServices {
 public:
  Task<> InitializeAsync(const InitializationOptions& options) override;
  ServicesInitializationState State() const override { return state; }
  void SetExternalUserId(const std::string& userId) override;

 private:
  std::atomic<ServicesInitializationState> state = ServicesInitializationState::Uninitialized;

 public:
  StandInScript script;  // Last, so that its thread ends before what that touches.
};

}  // namespace morvane::platform
