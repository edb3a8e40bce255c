/*
 * Finds the document for a controller and hands out a template only after checking that the
 * document holds a controller of the wanted type. Both loaders share this check and differ in how
 * they turn a name into a path. Asynchronous loading reads the document on a worker first and then
 * takes the same way as loading in line.
 */
#include "sdk/foundation/views/ui_loader.h"

#include "engine/content/content_library.h"
#include "engine/content/type_registry.h"
#include "engine/core/log.h"
#include "engine/core/workers.h"

namespace morvane::sdk {
namespace {

bool HasController(const Node& document, const ControllerType& type) {
  return std::ranges::any_of(document.Members(), [&](const Node& member) {
    // The registry makes a component from each top-level key, just to test its class, and it is
    // discarded at once. Keys that yield no component are passed over.
    const std::unique_ptr<Described> component = TypeRegistry::Current().Create(member.key);
    return component && type.includes(*component);
  });
}

Template LoadTemplate(const ControllerType& type, const std::string& path) {
  ContentLibrary& library = ContentLibrary::Current();
  try {
    // A missing document, or one without a fitting controller, gives an empty template without a
    // log entry. A ContentError is logged and gives an empty one too.
    if (library.HasDocument(path) && HasController(*library.Document(path), type)) return Template(path);
  } catch (const ContentError& error) {
    Log::Error("{}", error.what());
  }
  return {};
}

// The worker only gets the document into the library's cache. If it fails, loading finds out why.
void LoadTemplateAsync(const ControllerType& type, const std::string& path, IUiLoader::OnLoad onLoad) {
  // The library is looked up here, before the work is handed over, so the worker does not ask for
  // the current one itself.
  Workers::Run([path, library = ContentLibrary::Current().Shared()] {
    // The result is dropped on purpose: LoadTemplate asks for the same path afterwards. The
    // callback is called after a failed read too, with an empty template.
    library->Document(path);
  }).Then([type, path, onLoad = std::move(onLoad)](const Task<>&) { onLoad(LoadTemplate(type, path)); });
}

std::string ResourcePath(const std::string& name) {
  return fmt::format("{}/{}", ResourcesUiLoader::kDefaultUiFolder, name);
}

}  // namespace

Template ResourcesUiLoader::Load(const ControllerType& type, const std::string& name) {
  return LoadTemplate(type, ResourcePath(name));
}

void ResourcesUiLoader::LoadAsync(const ControllerType& type, const std::string& name, OnLoad onLoad) {
  LoadTemplateAsync(type, ResourcePath(name), std::move(onLoad));
}

Template AddressableUiLoader::Load(const ControllerType&, const std::string&) {
  throw std::logic_error("Loading in line is not supported in Addressable systems");
}

void AddressableUiLoader::LoadAsync(const ControllerType& type, const std::string& name, OnLoad onLoad) {
  LoadTemplateAsync(type, name, std::move(onLoad));
}

}  // namespace morvane::sdk
