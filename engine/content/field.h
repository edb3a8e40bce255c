#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/content/codecs.h"

namespace morvane {

// Marks a field whose value may come from remote configuration.
struct RemoteSettingAttribute {
  enum class Parser { None, JSON };

  std::string name;  // The remote key.
  bool useAsDefault = false;
  Parser parserType = Parser::None;
};

// What a field holds, for those who fetch its value from a store with typed getters.
enum class FieldType { Bool, Int, Long, Float, Double, Text, Enum, Other };

template <class T>
constexpr FieldType FieldTypeOf() {
  if (std::is_same_v<T, bool>) return FieldType::Bool;
  if (std::is_same_v<T, int>) return FieldType::Int;
  if (std::is_same_v<T, int64_t>) return FieldType::Long;
  if (std::is_same_v<T, float>) return FieldType::Float;
  if (std::is_same_v<T, double>) return FieldType::Double;
  if (std::is_same_v<T, std::string>) return FieldType::Text;
  return std::is_enum_v<T> ? FieldType::Enum : FieldType::Other;
}

// Reads JSON data into a fresh value. Throws `ContentError` unless all of it fits.
template <class T>
T FromNode(const Node& node) {
  T value{};
  Reader reader(Reader::Mode::Json);
  reader.Read(node, value);
  reader.Finish();
  return value;
}

template <class T>
T FromJson(std::string_view text) {
  return FromNode<T>(Node::ParseJson(text));
}

template <Writable T>
std::string ToJson(const T& value) {
  return Codec<T>::Write(value).ToJson();
}

// One member of an object, by name. It points into that object and must not outlive it.
class Field {
 public:
  template <class T>
  Field(std::string_view name, T& member) : name(name), type(FieldTypeOf<T>()), member(&member) {
    read = [](void* target, const Node& node, Reader& reader) {
      reader.Read(node, *static_cast<T*>(target));
    };
    if constexpr (Writable<T>) {
      write = [](const void* source) { return Codec<T>::Write(*static_cast<const T*>(source)); };
    }
  }

  // A rule for the content check. It runs when everything has been read, also if the field was left out.
  Field& Check(Reader::Complaint newComplaint) {
    complaint = std::move(newComplaint);
    return *this;
  }

  Field& UseAsDefault() {
    remote.value().useAsDefault = true;
    return *this;
  }

  // The least number that a remote value may set, such as the shortest interval of a timer.
  Field& AtLeast(double least) {
    floor = least;
    return *this;
  }

  // The greatest number that a remote value may set, such as the longest wait for something that may never
  // come.
  Field& AtMost(double most) {
    ceiling = most;
    return *this;
  }

  void Read(const Node& node, Reader& reader) const { read(member, node, reader); }

  // Null for a type that cannot be written.
  Node Get() const { return write ? write(member) : Node(); }

  // For a remote field. Replaces the whole value, or throws `ContentError` and changes nothing.
  void Set(const Node& node) const {
    if (!replace) node.Fail("is not a remote field");
    replace(member, node);
  }

  std::string_view name;
  FieldType type;
  bool required = false;
  std::optional<RemoteSettingAttribute> remote;
  std::optional<double> floor;
  std::optional<double> ceiling;
  Reader::Complaint complaint;

 private:
  friend class Fields;

  void* member;
  void (*read)(void*, const Node&, Reader&);
  Node (*write)(const void*) = nullptr;
  void (*replace)(void*, const Node&) = nullptr;
};

}  // namespace morvane
