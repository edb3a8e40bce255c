#pragma once

#include "engine/core/callback.h"
#include "engine/core/names.h"
#include "engine/scene/template.h"

namespace morvane::sdk {

// A class of controller as a value, so that what is generic over it need not be a template.
struct ControllerType {
  template <class T>
  static ControllerType Of() {
    return {TypeName<T>(), [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; }};
  }

  std::string name;

  // Whether the object is of the class, or of one derived from it.
  bool (*includes)(const Object& object);
};

// Finds a controller's template by name. The template is empty when there is none with such a controller at
// its top.
class IUiLoader {
 public:
  using OnLoad = Callback<const Template&>;

  virtual ~IUiLoader() = default;

  virtual Template Load(const ControllerType& type, const std::string& name) = 0;
  virtual void LoadAsync(const ControllerType& type, const std::string& name, OnLoad onLoad) = 0;

  template <class T>
  Template Load(const std::string& name = TypeName<T>()) {
    return Load(ControllerType::Of<T>(), name);
  }

  template <class T>
  void LoadAsync(OnLoad onLoad, const std::string& name = TypeName<T>()) {
    LoadAsync(ControllerType::Of<T>(), name, std::move(onLoad));
  }
};

// Loads "Fjordell/<name>".
class ResourcesUiLoader final : public IUiLoader {
 public:
  static constexpr std::string_view kDefaultUiFolder = "Fjordell";

  using IUiLoader::Load;
  using IUiLoader::LoadAsync;
  Template Load(const ControllerType& type, const std::string& name) override;
  void LoadAsync(const ControllerType& type, const std::string& name, OnLoad onLoad) override;
};

// Takes the name for the whole address of a document, and loads only asynchronously: `Load` throws
// `std::logic_error`.
class AddressableUiLoader final : public IUiLoader {
 public:
  using IUiLoader::Load;
  using IUiLoader::LoadAsync;
  Template Load(const ControllerType& type, const std::string& name) override;
  void LoadAsync(const ControllerType& type, const std::string& name, OnLoad onLoad) override;
};

}  // namespace morvane::sdk
