#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/content/field.h"
#include "engine/core/callback.h"

namespace morvane {

// What a type says of itself in `Describe`. That one description loads it from YAML, turns it into JSON and
// back, binds its remote keys and checks it. Names are string literals.
class Fields {
 public:
  // Turns the argument that content gives a method, if any, into the call to make.
  using Binder = std::function<Callback<>(const Node* argument, Reader& reader)>;

  // Left out, it keeps the value that the member has.
  template <class T>
  Field& Optional(std::string_view name, T& member) {
    return fields.emplace_back(name, member);
  }

  template <class T>
  Field& Required(std::string_view name, T& member) {
    Field& field = Optional(name, member);
    field.required = true;
    return field;
  }

  // An optional field that remote configuration may replace: with a plain value, or with JSON text.
  template <Writable T>
  Field& Remote(std::string_view name, T& member, std::string key) {
    Field& field = Optional(name, member);
    field.remote = {std::move(key)};
    field.replace = [](void* target, const Node& node) { *static_cast<T*>(target) = FromNode<T>(node); };
    return field;
  }

  template <Writable T>
  Field& RemoteJson(std::string_view name, T& member, std::string key) {
    Field& field = Remote(name, member, std::move(key));
    field.remote->parserType = RemoteSettingAttribute::Parser::JSON;
    return field;
  }

  // An optional field that, unless it is empty, names an animation or an animation event of `owner`.
  template <class Owner>
  Field& Animation(std::string_view name, std::string& member, const Ref<Owner>& owner) {
    return Optional(name, member).Check([&member, &owner] {
      return member.empty() || !owner || owner->HasAnimation(member) ? ""
                                                                     : Lacks(*owner, "animation", member);
    });
  }

  template <class Owner>
  Field& AnimationEvent(std::string_view name, std::string& member, const Ref<Owner>& owner) {
    return Optional(name, member).Check([&member, &owner] {
      return member.empty() || !owner || owner->HasEvent(member) ? "" : Lacks(*owner, "event", member);
    });
  }

  // Lets an `EventList` call a method that takes one argument or none.
  template <class Owner, class Class, class Result>
  void Method(std::string_view name, Owner* owner, Result (Class::*method)()) {
    methods.emplace_back(name, [owner, method](const Node* argument, Reader&) {
      if (argument) argument->Fail("the method takes no argument");
      return Callback<>(owner, method);
    });
  }

  template <class Owner, class Class, class Result, class Parameter>
  void Method(std::string_view name, Owner* owner, Result (Class::*method)(Parameter)) {
    methods.emplace_back(name, [owner, method](const Node* argument, Reader& reader) {
      if (!argument) throw std::invalid_argument("the method needs an argument: give it `with`");
      const auto value = std::make_shared<std::remove_cvref_t<Parameter>>();
      reader.Read(*argument, *value);
      return Callback<>(owner, [owner, method, value] { (owner->*method)(*value); });
    });
  }

  const std::vector<Field>& All() const { return fields; }
  const Field* Find(std::string_view name) const;
  const Binder* FindMethod(std::string_view name) const;

  // A map of all the fields, in the order described.
  Node Write() const;

 private:
  static std::string Lacks(const Object& owner, std::string_view what, std::string_view name);

  std::vector<Field> fields;
  std::vector<std::pair<std::string_view, Binder>> methods;
};

// Any record with a `Describe` is a map of its fields.
template <class T>
  requires requires(T& record, Fields& fields) { record.Describe(fields); }
struct Codec<T> {
  static void Read(const Node& node, T& record, Reader& reader) { reader.ReadFields(node, FieldsOf(record)); }

  // Describing changes nothing, though it needs the right to.
  static Node Write(const T& record) { return FieldsOf(const_cast<T&>(record)).Write(); }

 private:
  static Fields FieldsOf(T& record) {
    Fields fields;
    record.Describe(fields);
    return fields;
  }
};

}  // namespace morvane
