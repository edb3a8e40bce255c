#pragma once

#include "platform/notifications/local_notification_center.h"
#include "platform/review/local_review_manager.h"
#include "tests/sdk/privacy_support/privacy_test.h"

namespace morvane::sdk {

// The player services with their shipped content, on top of the modules that they wait for.
class ServicesTest : public PrivacyTest {
 protected:
  ServicesTest();

  // Launches anew, and starts the module once remote configuration is ready.
  template <class TModule>
  void StartModule() {
    StartAsKnownUser();
    TModule::Initialize();
    app.RunFor(0.5);
  }

  // What remote configuration serves from the next launch on, as a JSON object.
  void SetRemote(const Json& values) const { data.Write("remote_config.json", values.dump()); }

  // Fresh at each launch.
  static platform::LocalNotificationCenter& Notifications();
  static platform::LocalReviewManager& Store();
};

}  // namespace morvane::sdk
