#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/reader.h"
#include "engine/scene/scene_object.h"

namespace morvane {

// Turns a document into scene objects that are not in any scene yet, and so have not woken.
class Builder {
 public:
  // A path that starts with '/' is looked up in `outside`, in order. Throws `ContentError`.
  static std::unique_ptr<SceneObject> Build(const Node& document, std::string name, Reader::Mode mode,
                                            std::vector<const SceneObject*> outside);

  // Gives a document's `name`, or else the last part of its path.
  static std::string NameOf(const Node& document, std::string_view path);

 private:
  struct Unfilled {
    Component* component;
    std::string_view type;
    const Node* fields;
  };

  Builder(Reader::Mode mode, std::vector<const SceneObject*> outside);

  std::unique_ptr<SceneObject> CreateObject(const Node& node, std::string name);
  void ReadMember(SceneObject& object, const Node& member);
  void ReadPlace(SceneObject& object, const Node& member);
  void CreateComponents(SceneObject& object, const Node& member);
  void Fill(const Unfilled& unfilled);
  SceneObject* Find(SceneObject& from, std::string_view path) const;

  Reader reader;
  std::vector<const SceneObject*> outside;
  std::vector<Unfilled> components;
};

}  // namespace morvane
