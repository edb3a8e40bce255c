#include "app/setup.h"

#include "app/identity.h"
#include "engine/animation/types.h"
#include "engine/audio/types.h"
#include "engine/console/debug_console.h"
#include "engine/graphics/types.h"
#include "engine/io/deep_links.h"
#include "engine/physics/types.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/types.h"
#include "engine/video/video_player.h"

// The one place where the program's pieces are listed. Nothing registers itself.
namespace morvane::app {
namespace {

TypeRegistry ContentTypes() {
  TypeRegistry types;
  types.Add<TweenAnimation, VideoPlayer>();
  RegisterAudioTypes(types);
  RegisterGraphicsTypes(types);
  RegisterUiTypes(types);
  RegisterAnimationTypes(types);
  RegisterPhysicsTypes(types);
  return types;
}

std::vector<std::function<void()>> Backends(const Options& options) {
  return {
      [mode = options.network] { Network::SetMode(mode); },
      [url = options.deepLink] { DeepLinks::SetLaunchUrl(url); },
  };
}

std::vector<LoadHook> LoadHooks(const Options& options) {
  return {
      {LoadStage::Earliest,
       [wanted = options.console] {
         if (wanted) DebugConsole::Initialize();
       }},
  };
}

}  // namespace

AppSetup MakeSetup(const Options& options) {
  AppSetup setup{.info = Identity(),
                 .types = ContentTypes(),
                 .backends = Backends(options),
                 .hooks = LoadHooks(options)};
  if (!options.dataFolder.empty()) setup.info.dataFolder = std::filesystem::absolute(options.dataFolder);
  return setup;
}

}  // namespace morvane::app
