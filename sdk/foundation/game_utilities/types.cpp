/*
 * Makes the game-utilities types known to the type registry in two groups: the config with the
 * level assets, then the components that sit on scene objects.
 */
#include "sdk/foundation/game_utilities/types.h"

#include "sdk/foundation/game_utilities/game_initialize_manager.h"
#include "sdk/foundation/game_utilities/game_utilities_config.h"
#include "sdk/foundation/game_utilities/level_base.h"
#include "sdk/foundation/game_utilities/version_text_manager.h"

namespace morvane::sdk {

void RegisterGameUtilitiesTypes(TypeRegistry& types) {
  types.Add<GameUtilitiesConfig, TemplateLevelBaseAsset, SceneLevelBaseAsset>();
  types.Add<LevelBehaviourBase, GameInitializeManager, VersionTextManager>();
}

}  // namespace morvane::sdk
