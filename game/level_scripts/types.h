#pragma once

namespace morvane {
class TypeRegistry;
}

namespace morvane::game {

// Every script that a level may name. `docs/level_scripts.md` says where to find which.
void RegisterLevelScriptTypes(TypeRegistry& types);

}  // namespace morvane::game
