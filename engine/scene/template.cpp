/*
 * Turns a template into live objects, from a node written in place or from a document named by its
 * path. Both ways of instantiating end in `BuildUnder`; the asynchronous one only moves the
 * reading to a worker. `Codec` fills in a template from content and registers a check of it.
 */
#include "engine/scene/template.h"

#include <stdexcept>

#include "engine/content/content_library.h"
#include "engine/core/workers.h"
#include "engine/scene/builder.h"
#include "engine/scene/world.h"

namespace morvane {
namespace {

std::unique_ptr<SceneObject> Build(const Node& document, std::string_view path, Reader::Mode mode) {
  const std::string name = Builder::NameOf(document, path.empty() ? document.key : path);
  return Builder::Build(document, name, mode, {&World::Current().Survivors()});
}

Ref<SceneObject> BuildUnder(const Ref<SceneObject>& parent, const Node& document, std::string_view path) {
  // The object is complete before it is inserted, so a build that throws leaves the world
  // untouched.
  return &World::Current().Insert(Build(document, path, Reader::Mode::Load), parent);
}

}  // namespace

Ref<SceneObject> Template::Instantiate(const Ref<SceneObject>& parent) const {
  if (!*this) throw std::logic_error("An empty template cannot be instantiated");
  return BuildUnder(parent, inPlace ? *inPlace : *ContentLibrary::Current().Document(path), path);
}

Task<Ref<SceneObject>> Template::InstantiateAsync(const Ref<SceneObject>& parent) const {
  const Task<Node> reading = Workers::Run([*this, library = ContentLibrary::Current().Shared()] {
    return inPlace ? *inPlace : library->ReadDocument(path);
  });
  const Promise<Ref<SceneObject>> made;
  // A destroyed parent looks like no parent at all. Without this flag the copy would end up in the
  // active scene.
  const bool hasParent = static_cast<bool>(parent);
  // `path` is copied by name because a plain `=` would capture `this`, and the template may be
  // gone by then.
  CallAfter(Until([reading] { return reading.Done(); }), [=, path = path] {
    made.SetFrom([&] {
      if (hasParent && !parent) throw std::runtime_error("The parent for " + path + " has been destroyed");
      return BuildUnder(parent, reading.Result(), path);
    });
  });
  return made.GetTask();
}

void Codec<Template>::Read(const Node& node, Template& value, Reader& reader) {
  value = Template(node.IsMap() ? "" : node.Text());
  if (node.IsMap()) value.inPlace = std::make_shared<const Node>(ContentLibrary::Current().Expand(node));

  // A template in a file of its own is checked as that file.
  reader.Check(node, [value]() -> std::string {
    // Built only to bring out errors; the result is dropped at once and never enters the world.
    if (value.inPlace) Build(*value.inPlace, value.path, Reader::Mode::Check);
    if (value.inPlace || ContentLibrary::Current().HasDocument(value.path)) return "";
    return "no template \"" + value.path + "\"";
  });
}

}  // namespace morvane
