/*
 * Assembles the `AppSetup` that describes the program: its content types, scenes, backends and
 * load hooks. `MakeSetup` calls one function for each of the longer lists and then puts in the
 * data folder, if one was chosen. Backends and hooks are only collected here, as callables to be
 * run later, so those that depend on an option hold a copy of its value and no reference to
 * `Options`. `Play` in main.cpp adds the seed, the terminal log and two more backends before the
 * window gets the result.
 */
#include "app/setup.h"

#include "app/identity.h"
#include "engine/animation/types.h"
#include "engine/audio/types.h"
#include "engine/console/debug_console.h"
#include "engine/core/backend.h"
#include "engine/graphics/drawing.h"
#include "engine/graphics/types.h"
#include "engine/io/deep_links.h"
#include "engine/physics/types.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/types.h"
#include "engine/video/video_player.h"
#include "game/level_play/types.h"
#include "game/level_scripts/types.h"
#include "game/shell/boot/scene_handler.h"
#include "game/shell/debug/debug_options.h"
#include "game/shell/types.h"
#include "platform/adjust/local_adjust.h"
#include "platform/admost/local_admost.h"
#include "platform/aps/local_aps.h"
#include "platform/facebook/local_facebook.h"
#include "platform/firebase/local_firebase.h"
#include "platform/firebase/local_firebase_analytics.h"
#include "platform/firebase/local_firebase_remote_config.h"
#include "platform/java/local_android_device.h"
#include "platform/max/local_max.h"
#include "platform/max/types.h"
#include "platform/notifications/local_notification_center.h"
#include "platform/online_services/local_online_services.h"
#include "platform/review/local_review_manager.h"
#include "platform/time_server/local_time_server.h"
#include "platform/usercentrics/local_consent_form.h"
#include "platform/usercentrics/local_usercentrics.h"
#include "sdk/ads_applovin/ads_setup.h"
#include "sdk/foundation/game_utilities/types.h"
#include "sdk/foundation/setup/load_hooks.h"
#include "sdk/foundation/setup/types.h"
#include "sdk/foundation/startup_timing/skorrin.h"
#include "sdk/foundation/views/types.h"
#include "sdk/player_services/setup/load_hooks.h"
#include "sdk/player_services/setup/types.h"
#include "sdk/privacy_analytics_config/setup/privacy_setup.h"

// The one place where the program's pieces are listed. Nothing registers itself.
namespace morvane::app {
namespace {

// Each call adds to the one registry. A new type needs a place here or in one of the functions
// called, since no type adds itself.
TypeRegistry ContentTypes() {
  TypeRegistry types;
  types.Add<TweenAnimation, VideoPlayer>();
  RegisterAudioTypes(types);
  RegisterGraphicsTypes(types);
  RegisterUiTypes(types);
  RegisterAnimationTypes(types);
  RegisterPhysicsTypes(types);
  types.Add<platform::LocalConsentCatalog, platform::LocalConsentForm>();
  sdk::RegisterFoundationTypes(types);
  sdk::RegisterGameUtilitiesTypes(types);
  types.Add<sdk::SkorrinConfig>();
  sdk::RegisterPrivacyTypes(types);
  platform::RegisterLocalMaxTypes(types);
  sdk::RegisterAdsTypes(types);
  game::RegisterLevelPlayTypes(types);
  game::RegisterLevelScriptTypes(types);
  game::RegisterShellTypes(types);
  sdk::RegisterViewTypes(types);
  sdk::RegisterPlayerServicesTypes(types);
  return types;
}

// Each entry is a callable without arguments. A caller may put others in front, as `Play` does
// with `InstallSystemIo` and `InstallSpeaker`, and these then come after them in the list.
std::vector<std::function<void()>> Backends(const Options& options) {
  return {
      [mode = options.network] { Network::SetMode(mode); },
      [url = options.deepLink] { DeepLinks::SetLaunchUrl(url); },
      platform::InstallLocalTimeServer,
      Backend<platform::IJavaBridge>::Emplace<platform::LocalAndroidDevice>,
      Backend<platform::IAdjust>::Emplace<platform::LocalAdjust>,
      Backend<platform::IAdmost>::Emplace<platform::LocalAdmost>,
      Backend<platform::IAps>::Emplace<platform::LocalAps>,
      Backend<platform::IMaxSdk>::Emplace<platform::LocalMax>,
      Backend<platform::IFacebook>::Emplace<platform::LocalFacebook>,
      Backend<platform::IFirebase>::Emplace<platform::LocalFirebase>,
      Backend<platform::IFirebaseAnalytics>::Emplace<platform::LocalFirebaseAnalytics>,
      Backend<platform::IFirebaseRemoteConfig>::Emplace<platform::LocalFirebaseRemoteConfig>,
      Backend<platform::IOnlineServices>::Emplace<platform::LocalOnlineServices>,
      [region = options.region] {
        // The region has to be handed to `Emplace`, and an entry of the list takes no arguments,
        // so a lambda carries it.
        Backend<platform::IUsercentrics>::Emplace<platform::LocalUsercentrics>(region);
      },
      Backend<platform::INotificationCenter>::Emplace<platform::LocalNotificationCenter>,
      Backend<platform::IReviewManager>::Emplace<platform::LocalReviewManager>,
  };
}

std::vector<LoadHook> LoadHooks(const Options& options) {
  std::vector<LoadHook> hooks = {
      {LoadStage::Earliest, sdk::Skorrin::PreInitialize},
      {LoadStage::Earliest,
       [wanted = options.console] {
         // The hook is in the list whether or not the console is wanted. Without `--console` it
         // ends here, before the console is initialized and the debug options are added to it.
         if (!wanted) return;
         DebugConsole::Initialize();
         game::DebugOptions::AddToConsole();
       }},
  };
  sdk::AddFoundationHooks(hooks);
  sdk::AddPrivacyHooks(hooks);
  sdk::AddPlayerServicesHooks(hooks);
  sdk::AddAdsHooks(hooks);
  // This entry and the next share a stage, so only their places in the list put the preloading
  // ahead of `Inject`.
  hooks.push_back({LoadStage::AfterFirstScene, Drawing::PreloadShown});  // The splash, while the SDK starts.
  hooks.push_back({LoadStage::AfterFirstScene, sdk::Skorrin::Inject});
  return hooks;
}

}  // namespace

AppSetup MakeSetup(const Options& options) {
  AppSetup setup{.info = Identity(),
                 .types = ContentTypes(),
                 .scenes = {"InitScene", game::SceneHandler::kGameScene, game::SceneHandler::kMapScene},
                 .backends = Backends(options),
                 .hooks = LoadHooks(options)};
  // A relative folder is fixed against the working directory of this moment, so a later change of
  // directory cannot move it: `saves` given in /games becomes /games/saves. An empty path keeps
  // the folder from `Identity`.
  if (!options.dataFolder.empty()) setup.info.dataFolder = std::filesystem::absolute(options.dataFolder);
  return setup;
}

}  // namespace morvane::app
