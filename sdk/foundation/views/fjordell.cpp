/*
 * Turns a controller type and a name into a scene object under a root, and keeps the mounted
 * controllers in lists by name. The loader supplies a template, the manager makes an object of it,
 * and Spawn picks the controller and registers it. Unmounting takes the controller off its list
 * and has the manager dispose of it. Controllers can also be destroyed from outside, so searches
 * skip the dead ones and CleanNullified drops them. A name has an entry only while its list holds
 * something, which is what IsAny relies on.
 */
#include "sdk/foundation/views/fjordell.h"

namespace morvane::sdk {
namespace {

bool IsDestroyed(const Ref<Controller>& controller) {
  return !controller || controller->Doomed();
}

// Gives the earliest match in the list that is still alive. IsDestroyed is tested first, because
// `includes` needs an object to look at.
Ref<Controller> FirstOf(const ControllerType& type, const std::vector<Ref<Controller>>& controllers) {
  for (const Ref<Controller>& controller : controllers) {
    if (!IsDestroyed(controller) && type.includes(*controller)) return controller;
  }
  return nullptr;
}

}  // namespace

Ref<SceneObject> Fjordell::UiRoot() {
  // What the search finds is kept, so later calls skip it. A failed search is repeated on the next
  // call.
  if (!defaultRoot) defaultRoot = Scenes::FindWithTag(kUIRootTag);
  if (defaultRoot) return defaultRoot;
  throw std::logic_error(
      "Default root is not assigned in Fjordell and cannot find an object with \"UIRoot\" tag.");
}

Ref<Controller> Fjordell::Mount(const ControllerType& type, const std::string& name, Root root) {
  // The root is settled before the loader is asked, so a missing one throws before anything is
  // loaded.
  const Ref<SceneObject> parent = root ? root : UiRoot();
  return Spawn(type, name, loader->Load(type, name), parent, type.name);
}

void Fjordell::MountAsync(const ControllerType& type, const std::string& name, Root root,
                          OnMount<Controller> onLoad) {
  // `Root` is a reference, and the callback may run after this call has returned, so the lambda
  // holds its own copies. UiRoot also throws here, to the caller, and not later in the callback.
  const auto spawn = [this, type, name, parent = root ? root : UiRoot(), onLoad](const Template& source) {
    if (const Ref<Controller> mounted = Spawn(type, name, source, parent, name)) onLoad(mounted);
  };
  loader->LoadAsync(type, name, {this, spawn});
}

Ref<Controller> Fjordell::Spawn(const ControllerType& type, const std::string& name, const Template& source,
                                Root root, std::string_view nameInError) {
  if (!source) {
    Log::Error("{} cannot not be loaded.", name);
    return nullptr;
  }
  // The root may have gone with its scene while the template was loading.
  const Ref<SceneObject> instance = root && !root->Doomed() ? manager->Spawn(source, root) : nullptr;
  // The object may carry several controllers. The first that fits the type is the one registered
  // and returned.
  const Ref<Controller> controller = instance ? FirstOf(type, instance->GetAll<Controller>()) : nullptr;
  if (!controller) {
    Log::Error("{} cannot not be spawned.", nameInError);
    return nullptr;
  }
  instance->SetActive(false);
  Register(name, controller);
  return controller;
}

Ref<Controller> Fjordell::Reuse(const ControllerType& type, const std::string& name, Root root) {
  const Ref<Controller> found = FindFirst(type, name);
  // Without a root the controller goes to UiRoot, even if it was mounted under another one.
  if (found) found->Self().SetParent(root ? root : UiRoot());
  return found;
}

void Fjordell::Register(const std::string& name, const Ref<Controller>& controller) {
  activeControllers[name].push_back(controller);
}

// A controller is looked for under every name, since only the name's list knows which one it was
// mounted with.
void Fjordell::Unmount(const Ref<Controller>& controller) {
  for (auto entry = activeControllers.begin(); entry != activeControllers.end(); ++entry) {
    std::vector<Ref<Controller>>& mounted = entry->second;
    const auto found = std::ranges::find(mounted, controller);
    if (found == mounted.end()) continue;
    mounted.erase(found);
    if (mounted.empty()) activeControllers.erase(entry);
    // The loop has to end here: erasing the entry has invalidated the iterator.
    break;
  }
  manager->Dispose(controller);
}

void Fjordell::Unmount(const std::string& name) {
  CleanNullified(name);
  if (!IsAny(name)) return;
  // The loop runs over a copy, because each Unmount shortens the list and the last one erases it
  // from the map.
  for (const Ref<Controller>& controller : std::vector(activeControllers.at(name))) Unmount(controller);
}

Ref<Controller> Fjordell::FindFirst(const ControllerType& type, const std::string& name) {
  if (!IsAny(name)) return nullptr;
  const std::vector<Ref<Controller>>& mounted = activeControllers.at(name);
  const Ref<Controller> found = FirstOf(type, mounted);
  // Dead entries are swept, under all names, only when the search fails. With a dead and a live
  // match the live one is returned and both stay listed. With a dead one alone the result is null,
  // and afterwards IsAny(name) is false.
  if (!found && std::ranges::any_of(mounted, IsDestroyed)) CleanNullified();
  return found;
}

std::vector<Ref<Controller>> Fjordell::FindAll(const ControllerType& type) {
  // This has to come first, as the filter below dereferences each entry. The result is ordered by
  // name, then by time of registration.
  CleanNullified();
  std::vector<Ref<Controller>> all;
  for (const auto& [name, mounted] : activeControllers) {
    std::ranges::copy_if(mounted, std::back_inserter(all),
                         [&](const auto& each) { return type.includes(*each); });
  }
  return all;
}

void Fjordell::CleanNullified() {
  for (auto& [name, mounted] : activeControllers) std::erase_if(mounted, IsDestroyed);
  // Emptied lists must go too, or IsAny would still report their names.
  std::erase_if(activeControllers, [](const auto& entry) { return entry.second.empty(); });
}

void Fjordell::CleanNullified(const std::string& key) {
  const auto entry = activeControllers.find(key);
  if (entry == activeControllers.end()) return;
  std::erase_if(entry->second, IsDestroyed);
  if (entry->second.empty()) activeControllers.erase(entry);
}

}  // namespace morvane::sdk
