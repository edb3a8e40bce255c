#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/problem.h"
#include "engine/scene/scene_object.h"

namespace morvane {

struct CheckedDocument {
  std::string name;
  std::vector<Problem> problems;
};

// Sees the objects of a sound scene or template, which never wake. Throws to report a fault of its own.
using Inspector = std::function<void(const std::string& document, SceneObject& root)>;

// Reads every document with all its checks: as an asset if it has the member `asset`, else as a scene or a
// template. One that says `abstract: true` is checked through those that extend it.
std::vector<CheckedDocument> CheckContent(const Inspector& inspect = nullptr);

}  // namespace morvane
