#include "engine/content/resources.h"

#include <map>

#include "engine/content/content_library.h"
#include "engine/content/reader.h"
#include "engine/content/type_registry.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace morvane {
namespace {

// A path that gave no asset keeps an empty entry, so that its fault is logged once.
PerRun<std::map<std::string, std::unique_ptr<Asset>>> assets;

void Fill(Asset& asset, const Node& document, Reader::Mode mode) {
  Reader reader(mode);
  reader.ReadObject(document, asset);
  reader.Finish();
}

}  // namespace

Ref<Asset> Resources::LoadAsset(const std::string& path) {
  const auto [entry, isNew] = assets->try_emplace(path);
  std::unique_ptr<Asset>& asset = entry->second;
  if (!isNew || !ContentLibrary::Current().HasDocument(path)) return asset.get();

  try {
    // The asset is in place before it is filled, so two assets may refer to each other.
    Node document = ContentLibrary::Current().ReadDocument(path);
    asset = Create(path, document);
    Fill(*asset, document, Reader::Mode::Load);
  } catch (const ContentError& error) {
    asset.reset();
    Log::Error("{}", error.what());
  }
  return asset.get();
}

void Resources::Check(const std::string& path) {
  Node document = ContentLibrary::Current().ReadDocument(path);
  const std::unique_ptr<Asset> asset = Create(path, document);
  Fill(*asset, document, Reader::Mode::Check);
}

// Leaves only the fields in `document`.
std::unique_ptr<Asset> Resources::Create(const std::string& path, Node& document) {
  const Node* type = document.Find("asset");
  if (!type) throw ContentError(document.where, "is required", "asset");
  std::unique_ptr<Described> object = TypeRegistry::Current().Create(type->text);
  if (!dynamic_cast<Asset*>(object.get())) {
    throw ContentError(type->where, "no asset type \"" + type->text + "\"", "asset");
  }
  std::unique_ptr<Asset> asset(static_cast<Asset*>(object.release()));
  asset->path = path;
  document.Erase("asset");
  return asset;
}

}  // namespace morvane
