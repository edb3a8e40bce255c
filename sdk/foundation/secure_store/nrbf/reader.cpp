#include <algorithm>
#include <set>
#include <utility>

#include "sdk/foundation/secure_store/nrbf/nrbf.h"
#include "sdk/foundation/secure_store/nrbf/object_graph.h"

namespace morvane::sdk::nrbf {
namespace {

using Array = ObjectGraph::Array;
using Instance = ObjectGraph::Instance;
using Slot = ObjectGraph::Slot;

// The bytes of values that one byte of input may become. An object that is referred to twice is built
// twice, so without a limit a few hundred bytes could ask for more memory than there is.
constexpr std::size_t kMaxExpansion = 256;

// Follows a graph's references and builds plain values from it.
class ValueBuilder {
 public:
  ValueBuilder(const ObjectGraph& graph, std::size_t budget) : graph(graph), budget(budget) {}

  // A cycle ends here too, as a value that is nested too deeply.
  StoredValue Build(const Slot& slot, int depth) {
    if (depth > kMaxDepth) throw StoreFormatError("The values are nested too deeply.");
    Spend(sizeof(StoredValue));
    if (!slot.reference) return slot.value;
    if (const auto* text = std::get_if<std::string_view>(&Resolve(slot))) return Copy(*text);

    const auto& instance = Expect<Instance>(slot);
    const ClassName& type = instance.layout->type;
    if (type.name == kListClass && type.arguments.size() == 1) return BuildList(instance, depth);
    if (type.name == kMapClass && type.arguments.size() == 2) return BuildMap(instance, depth);
    return BuildRecord(instance, depth);
  }

 private:
  StoredList BuildList(const Instance& instance, int depth) {
    const auto& array = Expect<Array>(Member(instance, "_items"));
    const auto* size = Member(instance, "_size").value.GetIf<std::int32_t>();
    if (!size || *size < 0 || std::cmp_greater(*size, array.length)) {
      throw StoreFormatError("A list's size does not fit its array.");
    }

    StoredList list{Copy(instance.layout->type.arguments[0].Plain())};
    for (std::int32_t i = 0; i < *size; ++i) {
      const auto item = array.items.find(i);
      list.items.push_back(Build(item == array.items.end() ? Slot{} : item->second, depth + 1));
    }
    return list;
  }

  StoredMap BuildMap(const Instance& instance, int depth) {
    const std::vector<ClassName>& arguments = instance.layout->type.arguments;
    if (arguments[0].name != kStringClass) throw StoreFormatError("A map's keys are not texts.");

    StoredMap map{Copy(arguments[1].Plain())};
    if (Member(instance, "HashSize").value == StoredValue(0)) return map;  // It never held an entry.

    const auto& pairs = Expect<Array>(Member(instance, "KeyValuePairs"));
    if (pairs.items.size() != pairs.length) throw StoreFormatError("A map lacks some of its pairs.");
    std::set<std::string_view> keys;
    for (const auto& [index, slot] : pairs.items) {
      const auto& pair = Expect<Instance>(slot);
      const auto key = Expect<std::string_view>(Member(pair, "key"));
      if (!keys.insert(key).second) throw StoreFormatError("A map holds a key twice.");
      map.entries.push_back({Copy(key), Build(Member(pair, "value"), depth + 1)});
    }
    return map;
  }

  StoredValue BuildRecord(const Instance& instance, int depth) {
    const std::vector<ObjectGraph::Member>& members = instance.layout->members;
    StoredRecord record{Copy(instance.layout->type.Plain())};
    if (members.size() == 1 && members[0].name == kEnumMember) {
      const auto* value = instance.slots[0].value.GetIf<std::int32_t>();
      if (value) return StoredEnum{record.className, *value};
    }
    for (std::size_t i = 0; i < members.size(); ++i) {
      record.members.entries.push_back({Copy(members[i].name), Build(instance.slots[i], depth + 1)});
    }
    return record;
  }

  const Slot& Member(const Instance& instance, std::string_view name) {
    const std::vector<ObjectGraph::Member>& members = instance.layout->members;
    Spend(members.size());
    const auto found = std::ranges::find(members, name, &ObjectGraph::Member::name);
    if (found == members.end()) throw StoreFormatError("The member " + std::string(name) + " is missing.");
    return instance.slots[found - members.begin()];
  }

  const ObjectGraph::Object& Resolve(const Slot& slot) const {
    const auto found = slot.reference ? graph.objects.find(*slot.reference) : graph.objects.end();
    if (found == graph.objects.end()) throw StoreFormatError("A reference leads nowhere.");
    return found->second;
  }

  template <class T>
  const T& Expect(const Slot& slot) const {
    if (const T* object = std::get_if<T>(&Resolve(slot))) return *object;
    throw StoreFormatError("A reference leads to the wrong kind of object.");
  }

  std::string Copy(std::string_view text) {
    Spend(text.size());
    return std::string(text);
  }

  void Spend(std::size_t bytes) {
    if (bytes > budget) throw StoreFormatError("The stream stands for far more data than it holds.");
    budget -= bytes;
  }

  const ObjectGraph& graph;
  std::size_t budget;
};

}  // namespace

StoredValue Read(ByteView stream) {
  const ObjectGraph graph = ObjectGraph::Parse(stream);
  return ValueBuilder(graph, stream.size() * kMaxExpansion).Build({graph.root}, 0);
}

}  // namespace morvane::sdk::nrbf
