#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/content/problem.h"
#include "engine/scene/scene_object.h"

namespace morvane::playtest {

// Every level script is written for a level, so one that no level has means a level that is missing.
class ScriptUse {
 public:
  // Where the missing levels belong, which is where their problems are reported.
  static constexpr const char* kFolder = "levels";

  // Notes the components of a level's objects, on or off.
  void Note(const SceneObject& level);

  // One problem for each level script that none of the noted levels has, by name: those of the scripts'
  // folder, and those elsewhere that are named after a level.
  std::vector<Problem> Unused() const;

 private:
  std::set<std::string, std::less<>> used;
};

}  // namespace morvane::playtest
