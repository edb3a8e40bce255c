/*
 * Builds a tree of scene objects from a document in two passes. CreateObject walks the nodes, sets
 * names, flags and places, and attaches components whose fields are still unread, noting each in a
 * list. Build then goes through that list and has the reader fill the fields, with paths resolved
 * by Find against the finished tree. The notes point into the document, so it must stay in place
 * until the last one is filled.
 */
#include "engine/scene/builder.h"

#include <cctype>
#include <utility>

#include "engine/content/fields.h"
#include "engine/content/type_registry.h"

namespace morvane {
namespace {

// The case of the first letter tells components from plain members: "Door" is a component, "tag"
// is not. The test for an empty key must come first, as front() needs a character.
bool NamesComponent(const Node& member) {
  return !member.key.empty() && std::isupper(static_cast<unsigned char>(member.key.front()));
}

template <class T>
T ReadAs(const Node& node, Reader& reader, T value = {}) {
  reader.Read(node, value);
  return value;
}

// The object stands ahead of its components, so a search for the first fit tries the object first.
std::vector<Object*> ObjectAndComponents(SceneObject* object) {
  if (!object) return {};
  std::vector<Object*> found{object};
  for (const Ref<Component>& component : object->GetAll<Component>()) found.push_back(component.Get());
  return found;
}

}  // namespace

// Everything is created before any field is read, so a field may refer to what comes after it.
std::unique_ptr<SceneObject> Builder::Build(const Node& document, std::string name, Reader::Mode mode,
                                            std::vector<const SceneObject*> outside) {
  // The root is owned from the start, so a throw in either pass frees the half-built tree.
  Builder builder(mode, std::move(outside));
  std::unique_ptr<SceneObject> root = builder.CreateObject(document, std::move(name));
  for (const Unfilled& unfilled : builder.components) builder.Fill(unfilled);
  builder.reader.Finish();
  return root;
}

std::string Builder::NameOf(const Node& document, std::string_view path) {
  const Node* name = document.Find("name");
  // For "scenes/Intro" this gives "Intro". Without a slash, npos + 1 wraps round to 0 and the
  // whole path is kept.
  return name ? name->Text() : std::string(path.substr(path.find_last_of('/') + 1));
}

Builder::Builder(Reader::Mode mode, std::vector<const SceneObject*> outside)
    : reader(mode), outside(std::move(outside)) {}

std::unique_ptr<SceneObject> Builder::CreateObject(const Node& node, std::string name) {
  const std::vector<Node>& members = node.Members();
  std::unique_ptr<SceneObject> object = SceneObject::Make(std::move(name));
  for (const Node& member : members) {
    // Children wait until the object's own members are read, wherever they are written, so a
    // parent's components are listed, and later filled, before those of its children.
    if (member.key != "children") reader.Within(member.key, member, [&] { ReadMember(*object, member); });
  }
  if (const Node* children = node.Find("children")) {
    reader.Within("", *children, [&] {
      for (const Node& child : children->Members()) object->Adopt(CreateObject(child, child.key));
    });
  }
  return object;
}

void Builder::ReadMember(SceneObject& object, const Node& member) {
  if (NamesComponent(member)) {
    CreateComponents(object, member);
  } else if (member.key == "active") {
    // Only the flag is set. Activity is worked out once the tree hangs below a scene, so nothing
    // wakes during the build.
    reader.Read(member, object.activeSelf);
  } else if (member.key == "tag") {
    reader.Read(member, object.tag);
  } else if (member.key == "layer") {
    reader.Read(member, object.layer);
  } else if (member.key == "abstract") {
    // A `name` is passed over in silence, because the caller has already settled the name.
    member.Fail("this document is only there to be extended");
  } else if (member.key != "name") {
    ReadPlace(object, member);
  }
}

void Builder::ReadPlace(SceneObject& object, const Node& member) {
  // One number is shorthand for the flat case: a rotation of 90 becomes (0, 0, 90), and a scale of
  // 2 becomes (2, 2, 1), with the depth left alone.
  const bool single = member.IsScalar();
  if (member.key == "at") {
    object.SetLocalPosition(ReadAs(member, reader, Vec3(0)));
  } else if (member.key == "rotation") {
    object.SetLocalEulerAngles(single ? Vec3(0, 0, ReadAs<float>(member, reader))
                                      : ReadAs(member, reader, Vec3(0)));
  } else if (member.key == "scale") {
    object.SetLocalScale(single ? Vec3(Vec2(ReadAs<float>(member, reader)), 1)
                                : ReadAs(member, reader, Vec3(1)));
  } else {
    member.Fail("no such field");
  }
}

// A list stands for several components of one type.
void Builder::CreateComponents(SceneObject& object, const Node& member) {
  // A member that is not a list is treated as a list of one, by a span over the member itself.
  for (const Node& fields : member.IsList() ? std::span(member.children) : std::span(&member, 1)) {
    std::unique_ptr<Described> created = TypeRegistry::Current().Create(member.key);
    // This also catches a null result, since a dynamic_cast of null is null. It has to come before
    // release(), after which nothing would own the object if the check threw.
    if (!dynamic_cast<Component*>(created.get())) member.Fail("no such component");
    std::unique_ptr<Component> component(static_cast<Component*>(created.release()));
    components.push_back({&object.Attach(std::move(component)), member.key, &fields});
  }
}

void Builder::Fill(const Unfilled& unfilled) {
  Component& component = *unfilled.component;
  // The resolver is set anew for each component, because relative paths start from the object that
  // the component sits on.
  reader.SetResolver(
      [&](std::string_view path) { return ObjectAndComponents(Find(component.Self(), path)); });
  reader.Within(unfilled.type, *unfilled.fields, [&] { reader.ReadObject(*unfilled.fields, component); });
}

// A path is tried from the object itself and then from each one above it, as a name is in nested scopes.
SceneObject* Builder::Find(SceneObject& from, std::string_view path) const {
  // From a Lamp inside Hall, "Door/Handle" is tried below Lamp, then below Hall, and so on up; the
  // nearest match wins. "../Door" drops its prefix and starts the same climb at Hall. Null means
  // that no level had it, or that the path left the top of the tree.
  if (path == ".") return &from;
  if (path == "..") return from.parent;
  if (path.starts_with("../")) return from.parent ? Find(*from.parent, path.substr(3)) : nullptr;
  if (path.starts_with('/')) {
    for (const SceneObject* scene : outside) {
      if (const Ref<SceneObject> found = scene->FindChild(path.substr(1))) return found.Get();
    }
    return nullptr;
  }
  if (const Ref<SceneObject> found = from.FindChild(path)) return found.Get();
  return from.parent ? Find(*from.parent, path) : nullptr;
}

}  // namespace morvane
