#pragma once

#include "sdk/foundation/framework/singleton_behaviour.h"
#include "sdk/foundation/views/controller.h"
#include "sdk/foundation/views/object_manager.h"
#include "sdk/foundation/views/ui_loader.h"

namespace morvane::sdk {

// Mounts controllers from their templates and keeps them by name. A name that is left out is that of the
// controller's class, and a root that is left out is `UiRoot`. A new mount is switched off. One that fails is
// logged and gives none, or never calls back.
class Fjordell final : public SingletonBehaviour<Fjordell> {
 public:
  static constexpr std::string_view kUIRootTag = "UIRoot";

  using Root = const Ref<SceneObject>&;

  template <class T>
  using OnMount = Callback<Ref<T>>;

  void Describe(Fields& fields) override { fields.Optional("defaultRoot", defaultRoot); }

  // The one that was set, or else the object with the tag. Throws `std::logic_error` when there is neither.
  Ref<SceneObject> UiRoot();

  template <class T>
  Ref<T> Mount(const std::string& name = TypeName<T>(), Root root = nullptr) {
    return Mount(ControllerType::Of<T>(), name, root).template As<T>();
  }

  template <class T>
  Ref<T> Mount(Root root) {
    return Mount<T>(TypeName<T>(), root);
  }

  // Where one is mounted already, that one is moved under the root instead.
  template <class T>
  Ref<T> MountSingle(const std::string& name = TypeName<T>(), Root root = nullptr) {
    const Ref<T> found = Reuse(ControllerType::Of<T>(), name, root).template As<T>();
    return found ? found : Mount<T>(name, root);
  }

  template <class T>
  Ref<T> MountSingle(Root root) {
    return MountSingle<T>(TypeName<T>(), root);
  }

  template <class T>
  void MountAsync(OnMount<T> onLoad, Root root = nullptr, const std::string& name = TypeName<T>()) {
    MountAsync(ControllerType::Of<T>(), name, root,
               [onLoad](Ref<Controller> mounted) { onLoad(mounted.As<T>()); });
  }

  template <class T>
  void MountSingleAsync(OnMount<T> onLoad, Root root = nullptr) {
    const Ref<T> found = Reuse(ControllerType::Of<T>(), TypeName<T>(), root).template As<T>();
    found ? onLoad(found) : MountAsync<T>(std::move(onLoad), root);
  }

  void Register(const std::string& name, const Ref<Controller>& controller);

  // These also destroy the controller, whether or not it was registered.
  void Unmount(const Ref<Controller>& controller);
  void Unmount(const std::string& name);

  template <class T>
  void Unmount() {
    for (auto all = FindAll(ControllerType::Of<T>()); !all.empty(); all.pop_back()) Unmount(all.back());
  }

  // A controller that was destroyed otherwise still counts, until a search or `CleanNullified` drops it.
  bool IsAny() const { return !activeControllers.empty(); }
  bool IsAny(const std::string& key) const { return activeControllers.contains(key); }

  template <class T>
  bool IsAny() const {
    return IsAny(TypeName<T>());
  }

  template <class T>
  Ref<T> FindFirst(const std::string& name = TypeName<T>()) {
    return FindFirst(ControllerType::Of<T>(), name).template As<T>();
  }

  template <class T>
  std::vector<Ref<T>> FindAll() {
    std::vector<Ref<T>> all;
    for (const Ref<Controller>& controller : FindAll(ControllerType::Of<T>()))
      all.push_back(controller.As<T>());
    return all;
  }

  void CleanNullified();
  void CleanNullified(const std::string& key);

  // Either may be replaced.
  std::shared_ptr<IUiLoader> loader = std::make_shared<ResourcesUiLoader>();
  std::shared_ptr<IObjectManager> manager = std::make_shared<SimpleObjectManager>();

 private:
  Ref<Controller> Mount(const ControllerType& type, const std::string& name, Root root);
  void MountAsync(const ControllerType& type, const std::string& name, Root root, OnMount<Controller> onLoad);
  Ref<Controller> Spawn(const ControllerType& type, const std::string& name, const Template& source,
                        Root root, std::string_view nameInError);
  Ref<Controller> Reuse(const ControllerType& type, const std::string& name, Root root);
  Ref<Controller> FindFirst(const ControllerType& type, const std::string& name);
  std::vector<Ref<Controller>> FindAll(const ControllerType& type);

  Ref<SceneObject> defaultRoot;
  std::map<std::string, std::vector<Ref<Controller>>> activeControllers;
};

}  // namespace morvane::sdk
