#pragma once

#include <fmt/format.h>

#include <cmath>
#include <concepts>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/content/reader.h"
#include "engine/content/resources.h"
#include "engine/core/ease.h"
#include "engine/core/math.h"
#include "engine/core/names.h"
#include "engine/core/ref.h"
#include "engine/core/text.h"

// How the common types are written in content. `docs/content.md` shows each.
namespace morvane {

template <class T>
concept Writable = requires(const T& value) { Codec<T>::Write(value); };

template <>
struct Codec<bool> {
  static void Read(const Node& node, bool& value, Reader&);
  static Node Write(bool value) { return {Node::Kind::Plain, value ? "true" : "false"}; }
};

template <class T>
  requires std::is_arithmetic_v<T>
struct Codec<T> {
  static void Read(const Node& node, T& value, Reader&) {
    const std::optional<T> number = node.IsScalar() ? ParseNumber<T>(node.text) : std::nullopt;
    if (!number || !std::isfinite(*number))
      node.FailExpecting(std::integral<T> ? "a whole number" : "a number");
    value = *number;
  }
  static Node Write(T value) { return {Node::Kind::Plain, fmt::to_string(value)}; }
};

template <>
struct Codec<std::string> {
  static void Read(const Node& node, std::string& value, Reader&) { value = node.Text(); }
  static Node Write(const std::string& value) { return {Node::Kind::Quoted, value}; }
};

namespace detail {
int ReadEnumerator(const Node& node, std::span<const std::string_view> names);
}

// Read by name or by number, and written by number.
template <class E>
  requires std::is_enum_v<E>
struct Codec<E> {
  static void Read(const Node& node, E& value, Reader&) {
    value = static_cast<E>(detail::ReadEnumerator(node, EnumNames<E>()));
  }
  static Node Write(E value) { return Codec<int>::Write(static_cast<int>(value)); }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(const Node& node, std::optional<T>& value, Reader& reader) {
    value.reset();
    if (!node.IsNull()) reader.Read(node, value.emplace());
  }
  static Node Write(const std::optional<T>& value)
    requires Writable<T>
  {
    return value ? Codec<T>::Write(*value) : Node();
  }
};

// Items are read where they will stay, since their checks refer to them.
template <class T>
struct Codec<std::vector<T>> {
  static void Read(const Node& node, std::vector<T>& list, Reader& reader) {
    list = std::vector<T>(node.Items().size());
    for (size_t i = 0; i < list.size(); ++i) reader.Read(node.children[i], list[i]);
  }
  static Node Write(const std::vector<T>& list)
    requires Writable<T>
  {
    Node node{Node::Kind::List};
    for (const T& item : list) node.children.push_back(Codec<T>::Write(item));
    return node;
  }
};

template <class Key, class T, class Order>
struct Codec<std::map<Key, T, Order>> {
  static void Read(const Node& node, std::map<Key, T, Order>& map, Reader& reader) {
    map.clear();
    for (const Node& member : node.Members()) {
      reader.Within(member.key, member, [&] {
        Key key{};
        reader.Read(Node{.kind = Node::Kind::Plain, .text = member.key, .where = member.where}, key);
        reader.Read(member, map[key]);
      });
    }
  }
  static Node Write(const std::map<Key, T, Order>& map)
    requires Writable<T>
  {
    Node node{Node::Kind::Map};
    for (const auto& [key, value] : map) node.Add(Codec<Key>::Write(key).text, Codec<T>::Write(value));
    return node;
  }
};

// The path of an asset, or of a scene object that is or has a `T`.
template <class T>
struct Codec<Ref<T>> {
  static void Read(const Node& node, Ref<T>& ref, Reader& reader) {
    if constexpr (std::derived_from<T, Asset>) {
      ref = Resources::Load<T>(node.Text());
      if (!ref) node.Fail(fmt::format("no usable {} at \"{}\"", TypeName<T>(), node.text));
    } else {
      for (Object* candidate : reader.Resolve(node)) {
        ref = Ref<Object>(candidate).As<T>();
        if (ref) return;
      }
      node.Fail(fmt::format("\"{}\" has no {}", node.text, TypeName<T>()));
    }
  }
};

// [x, y]
template <>
struct Codec<Vec2> {
  static void Read(const Node& node, Vec2& value, Reader& reader);
};

// [x, y, z], or [x, y] to leave z as it is.
template <>
struct Codec<Vec3> {
  static void Read(const Node& node, Vec3& value, Reader& reader);
};

// "#RRGGBB", "#RRGGBBAA", [r, g, b] or [r, g, b, a].
template <>
struct Codec<Color> {
  static void Read(const Node& node, Color& value, Reader& reader);
};

// A list of [time, value], [time, value, tangent] or [time, value, inTangent, outTangent].
template <>
struct Codec<Curve> {
  static void Read(const Node& node, Curve& value, Reader& reader);
};

// The name of an ease, or a curve.
template <>
struct Codec<Easing> {
  static void Read(const Node& node, Easing& value, Reader& reader);
};

}  // namespace morvane
