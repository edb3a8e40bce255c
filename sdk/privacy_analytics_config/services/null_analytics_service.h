#pragma once

#include <string_view>

#include "sdk/foundation/logging/log_extensions.h"
#include "sdk/privacy_analytics_config/analytics/sorvex.h"

namespace morvane::sdk {

// Takes the place of an integration that is not part of the build, so that a sender finds an object. It
// answers the module's start at once, is never ready, and turns every send into a warning.
template <class T, class Interface>
class NullAnalyticsService : public Object, public Singleton<T>, public Interface {
 public:
  // The load hook.
  static void OnLoad() { Sorvex::RegisterService(Ref(&Singleton<T>::Instance())); }

  void Initialize() final {}
  bool Ready() const final { return false; }
  void WhenReady(ResultCallback callback) final { callback(answer); }

  using Interface::SendCustom;
  void SendCustom(const std::string&, const EventParameters&) final { Warn(); }

 protected:
  NullAnalyticsService(std::string_view vendor, InitializationResult answer)
      : vendor(vendor), answer(answer) {}

  void Warn() const {
    LogExtensions::Warn(
        this,
        fmt::format("You are using {} analytics service without importing it! Is this intentional?", vendor));
  }

 private:
  std::string_view vendor;
  InitializationResult answer;
};

}  // namespace morvane::sdk
