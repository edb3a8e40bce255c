/*
 * Completes the app setup of the privacy tests with the types, local backends and load hooks that
 * the player services need, before a test launches anything.
 */
#include "tests/sdk/player_services/services_test.h"

#include "engine/audio/types.h"
#include "engine/video/video_player.h"
#include "sdk/player_services/setup/load_hooks.h"
#include "sdk/player_services/setup/types.h"

namespace morvane::sdk {

using namespace platform;

ServicesTest::ServicesTest() {
  RegisterAudioTypes(app.setup.types);
  RegisterPlayerServicesTypes(app.setup.types);
  app.setup.types.Add<VideoPlayer>();
  app.setup.backends.emplace_back(Backend<INotificationCenter>::Emplace<LocalNotificationCenter>);
  app.setup.backends.emplace_back(Backend<IReviewManager>::Emplace<LocalReviewManager>);
  AddPlayerServicesHooks(app.setup.hooks);
}

// The cast is to a reference, so a backend of another class throws std::bad_cast. Fetch it again
// after a launch instead of keeping the reference.
LocalNotificationCenter& ServicesTest::Notifications() {
  return dynamic_cast<LocalNotificationCenter&>(Backend<INotificationCenter>::Get());
}

LocalReviewManager& ServicesTest::Store() {
  return dynamic_cast<LocalReviewManager&>(Backend<IReviewManager>::Get());
}

}  // namespace morvane::sdk
