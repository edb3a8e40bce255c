#pragma once

#include <concepts>
#include <memory>

#include "engine/content/described.h"
#include "engine/content/fields.h"
#include "engine/content/type_registry.h"

namespace morvane {

// A piece of a timeline or an animator that content picks by the name of its class, as it picks components.
// The game adds its own to the `TypeRegistry`.
class Extension : public Described {
 public:
  virtual void Read(const Node& fields, Reader& reader) { reader.ReadObject(fields, *this); }
};

// Written as `ClassName`, or as `ClassName: {fields}`.
template <std::derived_from<Extension> T>
struct Codec<std::unique_ptr<T>> {
  static void Read(const Node& node, std::unique_ptr<T>& extension, Reader& reader) {
    if (!node.IsScalar() && node.Members().size() != 1) node.FailExpecting("one class name with its fields");
    const std::string& name = node.IsScalar() ? node.text : node.children.front().key;
    std::unique_ptr<Described> created = TypeRegistry::Current().Create(name);
    if (!dynamic_cast<T*>(created.get())) node.Fail(fmt::format("\"{}\" is no {}", name, TypeName<T>()));
    extension.reset(static_cast<T*>(created.release()));

    const Node noFields{.kind = Node::Kind::Map, .where = node.where};
    const Node& fields = node.IsScalar() ? noFields : node.children.front();
    reader.Within(name, fields, [&] { extension->Read(fields, reader); });
  }
};

}  // namespace morvane
