/*
 * Finds level scripts that no level uses, by comparing names. Note gathers the type names of the
 * components in each level, and Unused subtracts them from the registered scripts, so it means
 * something only after every level has been noted.
 */
#include "tools/playtest/script_use.h"

#include <algorithm>
#include <iterator>
#include <regex>

#include "engine/content/type_registry.h"
#include "engine/core/names.h"
#include "game/level_scripts/types.h"

namespace morvane::playtest {

namespace {

// "Level175_AppleFallAction": a script written for one level, wherever its code lies.
bool NamesItsLevel(const std::string& name) {
  static const std::regex kNumbered("Level[0-9]+_.+");
  return std::regex_match(name, kNumbered);
}

}  // namespace

void ScriptUse::Note(const SceneObject& level) {
  for (const SceneObject* object : level.Subtree(Search::All)) {
    for (const Ref<Component>& component : object->GetAll<Component>()) {
      // Through a reference, typeid gives the component's own derived type, not Component.
      const Component& found = *component;
      used.insert(TypeName(typeid(found)));
    }
  }
}

std::vector<Problem> ScriptUse::Unused() const {
  TypeRegistry registry;
  game::RegisterLevelScriptTypes(registry);
  // The set drops a script that both registries name, and puts the problems in order of name.
  std::set<std::string> scripts;
  std::ranges::copy(registry.Names(), std::inserter(scripts, scripts.end()));
  std::ranges::copy_if(TypeRegistry::Current().Names(), std::inserter(scripts, scripts.end()), NamesItsLevel);

  std::vector<Problem> problems;
  for (const std::string& name : scripts) {
    if (!used.contains(name)) problems.push_back({.file = kFolder, .message = name + " is used by no level"});
  }
  return problems;
}

}  // namespace morvane::playtest
