#include "tools/playtest/script_use.h"

#include "engine/content/type_registry.h"
#include "engine/core/names.h"
#include "game/level_scripts/types.h"

namespace morvane::playtest {

void ScriptUse::Note(const SceneObject& level) {
  for (const SceneObject* object : level.Subtree(Search::All)) {
    for (const Ref<Component>& component : object->GetAll<Component>()) {
      const Component& found = *component;
      used.insert(TypeName(typeid(found)));
    }
  }
}

std::vector<Problem> ScriptUse::Unused() const {
  TypeRegistry scripts;
  game::RegisterLevelScriptTypes(scripts);
  std::vector<Problem> problems;
  for (const std::string& name : scripts.Names()) {
    if (!used.contains(name)) problems.push_back({.file = kFolder, .message = name + " is used by no level"});
  }
  return problems;
}

}  // namespace morvane::playtest
