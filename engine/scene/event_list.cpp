/*
 * Turns the calls written in content into bound callbacks, and makes them in order when invoked.
 * Target and method are looked up once, while the list is read, so a wrong name fails there and
 * not at the first Invoke.
 */
#include "engine/scene/event_list.h"

#include "engine/content/fields.h"
#include "engine/core/guard.h"
#include "engine/scene/scene_object.h"

namespace morvane {
namespace {

Fields MethodsOf(Object& target) {
  if (auto* component = dynamic_cast<Component*>(&target)) return component->AllFields();
  // The cast is unchecked: a target that is not a component must be a scene object.
  auto* object = static_cast<SceneObject*>(&target);
  Fields methods;
  methods.Method("SetActive", object, &SceneObject::SetActive);
  methods.Method("Destroy", object, &SceneObject::Destroy);
  return methods;
}

Callback<> ReadCall(const Node& node, Reader& reader) {
  for (const Node& member : node.Members()) {
    if (member.key != "target" && member.key != "call" && member.key != "with") {
      member.Fail(fmt::format("a call has no \"{}\"", member.key));
    }
  }
  const Node* call = node.Find("call");
  if (!call) node.Fail("\"call\" is required");
  const std::vector<std::string_view> names = Split(call->Text(), '.');

  const Node self{.kind = Node::Kind::Plain, .text = ".", .where = node.where};
  const Node* target = node.Find("target") ? node.Find("target") : &self;
  for (Object* candidate : reader.Resolve(*target)) {
    // "Lamp.SetActive" splits into a type and a method, and candidates of other types are skipped.
    // A bare "SetActive" goes to the first candidate that has it.
    if (names.size() > 1 && TypeName(typeid(*candidate)) != names.front()) continue;
    const Fields methods = MethodsOf(*candidate);
    if (const Fields::Binder* bind = methods.FindMethod(names.back()))
      return (*bind)(node.Find("with"), reader);
  }
  call->Fail(fmt::format("\"{}\" has no method {}", target->text, call->text));
}

}  // namespace

void EventList::Invoke() const {
  for (const Callback<>& call : calls) Guarded(call.Owner(), call);
}

void Codec<EventList>::Read(const Node& node, EventList& list, Reader& reader) {
  list.calls.clear();
  for (const Node& item : node.Items()) list.calls.push_back(ReadCall(item, reader));
}

}  // namespace morvane
