/*
 * Finds the factories of content types and the checks of folders by name, in the registry
 * installed as this run's backend.
 */
#include "engine/content/type_registry.h"

#include <stdexcept>

#include "engine/core/backend.h"

namespace morvane {

const TypeRegistry& TypeRegistry::Current() {
  return Backend<TypeRegistry>::Get();
}

TypeRegistry::DocumentCheck TypeRegistry::CheckFor(std::string_view document) const {
  // "levels/a.yaml" looks up "levels"; a name without a slash is looked up whole.
  const auto found = folderChecks.find(document.substr(0, document.find('/')));
  return found == folderChecks.end() ? nullptr : found->second;
}

std::unique_ptr<Described> TypeRegistry::Create(std::string_view name) const {
  const auto found = factories.find(name);
  return found == factories.end() ? nullptr : found->second();
}

std::vector<std::string> TypeRegistry::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, factory] : factories) names.push_back(name);
  return names;
}

void TypeRegistry::Add(const std::string& name, Factory factory) {
  // try_emplace keeps the first factory, so adding a type again changes nothing, while another
  // type of that name throws.
  if (factories.try_emplace(name, factory).first->second != factory) {
    throw std::logic_error("Two content types are named " + name);
  }
}

}  // namespace morvane
