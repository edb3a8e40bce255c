#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/fields.h"

namespace morvane::sdk {

// A map from texts that keeps its keys in the order in which they came. Content and remote values write it as
// a map.
template <class Value>
class SerializableDictionary {
 public:
  using Entry = std::pair<std::string, Value>;

  // The form in which it is saved: two lists of the same order.
  struct Lists {
    void Describe(Fields& fields) {
      fields.Optional("m_keys", keys);
      fields.Optional("m_values", values);
    }

    std::vector<std::string> keys;
    std::vector<Value> values;
  };

  SerializableDictionary() = default;
  // What the longer list has too many is dropped.
  explicit SerializableDictionary(const Lists& lists) {
    for (size_t i = 0; i < std::min(lists.keys.size(), lists.values.size()); ++i)
      Set(lists.keys[i], lists.values[i]);
  }

  Lists ToLists() const {
    Lists lists;
    for (const auto& [key, value] : entries) {
      lists.keys.push_back(key);
      lists.values.push_back(value);
    }
    return lists;
  }

  // Null when there is no such key.
  Value* Find(std::string_view key) {
    const auto found = std::ranges::find(entries, key, &Entry::first);
    return found == entries.end() ? nullptr : &found->second;
  }

  void Set(std::string key, Value value) {
    if (Value* existing = Find(key)) {
      *existing = std::move(value);
    } else {
      entries.emplace_back(std::move(key), std::move(value));
    }
  }

  std::vector<Entry> entries;
};

}  // namespace morvane::sdk

template <class Value>
struct morvane::Codec<morvane::sdk::SerializableDictionary<Value>> {
  // Values are read where they will stay, since their checks refer to them.
  static void Read(const Node& node, sdk::SerializableDictionary<Value>& dictionary, Reader& reader) {
    dictionary = {};
    for (const Node& member : node.Members()) dictionary.Set(member.key, {});
    for (const Node& member : node.Members()) {
      reader.Within(member.key, member, [&] { reader.Read(member, *dictionary.Find(member.key)); });
    }
  }

  static Node Write(const sdk::SerializableDictionary<Value>& dictionary)
    requires Writable<Value>
  {
    Node node{Node::Kind::Map};
    for (const auto& [key, value] : dictionary.entries) node.Add(key, Codec<Value>::Write(value));
    return node;
  }
};
