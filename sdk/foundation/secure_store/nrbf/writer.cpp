#include <deque>
#include <functional>
#include <map>

#include "sdk/foundation/secure_store/nrbf/byte_stream.h"
#include "sdk/foundation/secure_store/nrbf/class_name.h"
#include "sdk/foundation/secure_store/nrbf/nrbf.h"

namespace morvane::sdk::nrbf {
namespace {

using Id = std::int32_t;

constexpr Id kRootId = 1;
constexpr Id kLibraryId = 2;
constexpr Id kNoHeaders = -1;

// A member of a class as the stream declares it.
struct Declaration {
  std::string_view name;
  ClassName type;
};

ClassName Named(std::string_view name, std::vector<ClassName> arguments = {}) {
  return {std::string(name), std::move(arguments)};
}

ClassName ArrayOf(ClassName item) {
  item.isArray = true;
  return item;
}

BinaryType BinaryTypeOf(const ClassName& type) {
  if (FindPrimitiveNamed(type.name)) return type.isArray ? BinaryType::PrimitiveArray : BinaryType::Primitive;
  if (type.name == kStringClass) return type.isArray ? BinaryType::StringArray : BinaryType::String;
  if (type.name == kObjectClass) return type.isArray ? BinaryType::ObjectArray : BinaryType::Object;
  return type.IsSystem() ? BinaryType::SystemClass : BinaryType::Class;
}

// Writes what follows a BinaryType to say which primitive or class it is.
void WriteTypeDetails(ByteWriter& out, const ClassName& type) {
  const BinaryType kind = BinaryTypeOf(type);
  if (const PrimitiveClass* primitive = FindPrimitiveNamed(type.name)) out.Write(primitive->type);
  if (kind == BinaryType::SystemClass || kind == BinaryType::Class) out.WriteText(type.WithLibraries());
  if (kind == BinaryType::Class) out.Write(kLibraryId);
}

// Writes one stream. Texts, pairs and enumeration values stand where they are used. Every other object is
// referred to by its id and follows later, as the format demands of arrays.
class Writer {
 public:
  Bytes Write(const StoredMap& root) {
    out.Write(RecordType::SerializedStreamHeader, kRootId, kNoHeaders, kMajorVersion, kMinorVersion);
    out.Write(RecordType::BinaryLibrary, kLibraryId);
    out.WriteText(kOwnLibrary);
    WriteMap(kRootId, root, 0);
    for (; !deferred.empty(); deferred.pop_front()) deferred.front()();
    out.Write(RecordType::MessageEnd);
    return out.Written();
  }

 private:
  void WriteValue(const StoredValue& value, const ClassName& declared, int depth) {
    if (depth > kMaxDepth) throw StoreFormatError("The values are nested too deeply.");
    const BinaryType kind = BinaryTypeOf(declared);
    const bool fits = kind == BinaryType::Object || (value.IsNull() && kind != BinaryType::Primitive) ||
                      value.ClassName() == declared.Plain();
    if (!fits) throw StoreFormatError("A " + value.ClassName() + " stands among " + declared.Plain() + ".");

    if (const PrimitiveClass* primitive = FindPrimitive(value)) {
      if (kind != BinaryType::Primitive) out.Write(RecordType::MemberPrimitiveTyped, primitive->type);
      out.WritePrimitive(value);
    } else if (const auto* text = value.GetIf<std::string>()) {
      WriteString(*text);
    } else if (const auto* choice = value.GetIf<StoredEnum>()) {
      BeginObject(-NewId(), ClassName::Parse(choice->className), {{kEnumMember, int32}});
      out.Write(choice->value);
    } else if (const auto* list = value.GetIf<StoredList>()) {
      Refer([=, this](Id id) { WriteList(id, *list, depth); });
    } else if (const auto* map = value.GetIf<StoredMap>()) {
      Refer([=, this](Id id) { WriteMap(id, *map, depth); });
    } else if (const auto* record = value.GetIf<StoredRecord>()) {
      Refer([=, this](Id id) { WriteRecord(id, *record, depth); });
    } else {
      out.Write(RecordType::ObjectNull);
    }
  }

  void WriteString(std::string_view text) {
    out.Write(RecordType::BinaryObjectString, NewId());
    out.WriteText(text);
  }

  void WriteList(Id id, const StoredList& list, int depth) {
    const ClassName item = ClassName::Parse(list.of);
    const auto size = static_cast<std::int32_t>(list.items.size());
    BeginObject(id, Named(kListClass, {item}),
                {{"_items", ArrayOf(item)}, {"_size", int32}, {"_version", int32}});
    Refer([=, this, &list](Id arrayId) {
      BeginArray(arrayId, item, size);
      for (const StoredValue& value : list.items) WriteValue(value, item, depth + 1);
    });
    out.Write(size, size);
  }

  void WriteMap(Id id, const StoredMap& map, int depth) {
    const ClassName key = Named(kStringClass);
    const ClassName value = ClassName::Parse(map.of);
    const ClassName comparer = Named(kComparerClass, {key});
    const ClassName pair = Named(kPairClass, {key, value});
    const auto size = static_cast<std::int32_t>(map.entries.size());

    BeginObject(
        id, Named(kMapClass, {key, value}),
        {{"Version", int32}, {"Comparer", comparer}, {"HashSize", int32}, {"KeyValuePairs", ArrayOf(pair)}});
    out.Write(size);
    Refer([=, this](Id comparerId) { BeginObject(comparerId, comparer, {}); });
    out.Write(2 * size + 1);  // A reader ignores the pairs of a map whose HashSize is 0.
    Refer([=, this, &map](Id arrayId) {
      BeginArray(arrayId, pair, size);
      for (const StoredEntry& entry : map.entries) {
        BeginObject(-NewId(), pair, {{"key", key}, {"value", value}});
        WriteString(entry.key);
        WriteValue(entry.value, value, depth + 1);
      }
    });
  }

  void WriteRecord(Id id, const StoredRecord& record, int depth) {
    std::vector<Declaration> members;
    for (const auto& [name, value] : record.members.entries) {
      members.push_back(
          {name, ClassName::Parse(value.IsNull() ? std::string(kObjectClass) : value.ClassName())});
    }
    BeginObject(id, ClassName::Parse(record.className), members);
    for (std::size_t i = 0; i < members.size(); ++i) {
      WriteValue(record.members.entries[i].value, members[i].type, depth + 1);
    }
  }

  // Describes the class, unless an earlier object was described in exactly the same way.
  void BeginObject(Id id, const ClassName& type, const std::vector<Declaration>& members) {
    ByteWriter layout;
    layout.WriteText(type.WithLibraries());
    layout.Write(static_cast<std::int32_t>(members.size()));
    for (const Declaration& member : members) layout.WriteText(member.name);
    for (const Declaration& member : members) layout.Write(BinaryTypeOf(member.type));
    for (const Declaration& member : members) WriteTypeDetails(layout, member.type);
    if (!type.IsSystem()) layout.Write(kLibraryId);

    const auto [known, isNew] = layouts.emplace(layout.Written(), id);
    if (!isNew) return out.Write(RecordType::ClassWithId, id, known->second);
    out.Write(
        type.IsSystem() ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes,
        id);
    out.Append(layout.Written());
  }

  void BeginArray(Id id, const ClassName& item, std::int32_t length) {
    constexpr std::int32_t kRank = 1;
    switch (const BinaryType kind = BinaryTypeOf(item)) {
      case BinaryType::Primitive: out.Write(RecordType::ArraySinglePrimitive, id, length); break;
      case BinaryType::String: out.Write(RecordType::ArraySingleString, id, length); break;
      case BinaryType::Object: out.Write(RecordType::ArraySingleObject, id, length); break;
      default: out.Write(RecordType::BinaryArray, id, kSingleArray, kRank, length, kind);
    }
    WriteTypeDetails(out, item);
  }

  void Refer(std::function<void(Id)> writeLater) {
    const Id id = NewId();
    out.Write(RecordType::MemberReference, id);
    deferred.push_back([id, write = std::move(writeLater)] { write(id); });
  }

  Id NewId() { return ++lastId; }

  const ClassName int32 = Named("System.Int32");
  ByteWriter out;
  Id lastId = kLibraryId;
  std::deque<std::function<void()>> deferred;
  std::map<Bytes, Id> layouts;
};

}  // namespace

Bytes Write(const StoredMap& root) {
  return Writer().Write(root);
}

}  // namespace morvane::sdk::nrbf
