#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "engine/content/fields.h"

namespace morvane::sdk {

// A map that content holds as two lists, `keyData` and `valueData`, with one pair at each position.
template <class Key, class Value>
class EngineSerializedDictionary : public std::map<Key, Value> {
 public:
  void OnBeforeSerialize() {
    keyData.clear();
    valueData.clear();
    for (const auto& [key, value] : *this) {
      keyData.push_back(key);
      valueData.push_back(value);
    }
  }

  // A repeated key keeps its last value. What the longer list has too many is dropped.
  void OnAfterDeserialize() {
    this->clear();
    for (size_t i = 0; i < std::min(keyData.size(), valueData.size()); ++i)
      (*this)[keyData[i]] = valueData[i];
  }

  Fields Lists() {
    Fields fields;
    fields.Optional("keyData", keyData);
    fields.Optional("valueData", valueData);
    return fields;
  }

 private:
  std::vector<Key> keyData;
  std::vector<Value> valueData;
};

}  // namespace morvane::sdk

template <class Key, class Value>
struct morvane::Codec<morvane::sdk::EngineSerializedDictionary<Key, Value>> {
  using Dictionary = sdk::EngineSerializedDictionary<Key, Value>;

  static void Read(const Node& node, Dictionary& dictionary, Reader& reader) {
    reader.ReadFields(node, dictionary.Lists());
    dictionary.OnAfterDeserialize();
  }

  static Node Write(Dictionary dictionary)
    requires Writable<Value>
  {
    dictionary.OnBeforeSerialize();
    return dictionary.Lists().Write();
  }
};
