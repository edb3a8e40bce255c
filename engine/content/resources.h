#pragma once

#include <memory>
#include <string>

#include "engine/content/described.h"
#include "engine/content/node.h"
#include "engine/core/ref.h"

namespace morvane {

// The run's assets, by path. Each is read once, so that all who load it see the changes made to it.
class Resources {
 public:
  // Empty when there is no such asset of that type. A broken one is logged and counts as missing.
  template <class T>
  static Ref<T> Load(const std::string& path) {
    return LoadAsset(path).As<T>();
  }

  // Reads the asset afresh with all its checks. Throws `ContentError`.
  static void Check(const std::string& path);

 private:
  static Ref<Asset> LoadAsset(const std::string& path);
  static std::unique_ptr<Asset> Create(const std::string& path, Node& document);
};

}  // namespace morvane
