#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/content/reader.h"
#include "engine/core/task.h"
#include "engine/scene/scene_object.h"

namespace morvane {

// A scene object with all that is below it, to be made any number of times. In content it is the name of a
// document ("effects/puff") or the object written out in place.
class Template {
 public:
  Template() = default;
  explicit Template(std::string path) : path(std::move(path)) {}

  const std::string& Path() const { return path; }
  explicit operator bool() const { return !path.empty() || inPlace; }
  bool operator==(const Template&) const = default;

  // Makes a copy under `parent`, or at the top of the active scene, at the template's local place. Its
  // references lead to its own objects. If it is active it has woken when this returns. Throws
  // `ContentError`, and has then made nothing.
  Ref<SceneObject> Instantiate(const Ref<SceneObject>& parent = nullptr) const;

  // The same in a later frame, once a worker has read the file. Nothing but the copy stays in memory, so
  // destroying it releases all. Fails if the parent is destroyed meanwhile.
  Task<Ref<SceneObject>> InstantiateAsync(const Ref<SceneObject>& parent = nullptr) const;

 private:
  friend struct Codec<Template>;

  std::string path;
  std::shared_ptr<const Node> inPlace;
};

template <>
struct Codec<Template> {
  static void Read(const Node& node, Template& value, Reader& reader);
};

}  // namespace morvane
