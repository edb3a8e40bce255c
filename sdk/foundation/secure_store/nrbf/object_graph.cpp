#include "sdk/foundation/secure_store/nrbf/object_graph.h"

#include "sdk/foundation/secure_store/nrbf/byte_stream.h"

namespace morvane::sdk::nrbf {
namespace {

using Id = ObjectGraph::Id;
using Layout = ObjectGraph::Layout;
using Slot = ObjectGraph::Slot;

// Reads one stream, record by record.
class Parser {
 public:
  explicit Parser(ByteView stream) : in(stream) {}

  ObjectGraph Parse() {
    ReadHeader();
    for (RecordType type = NextRecord(); type != RecordType::MessageEnd; type = NextRecord()) {
      ReadObject(type, 0);
    }
    return std::move(graph);
  }

 private:
  void ReadHeader() {
    if (in.Read<RecordType>() != RecordType::SerializedStreamHeader) {
      throw StoreFormatError("The stream does not start with a header.");
    }
    graph.root = in.Read<Id>();
    in.Read<Id>();  // The id of a remote call's headers.
    if (in.Read<std::int32_t>() != kMajorVersion || in.Read<std::int32_t>() != kMinorVersion) {
      throw StoreFormatError("The stream is of an unknown version.");
    }
  }

  // A library record may stand before any other, and nothing here depends on it.
  RecordType NextRecord() {
    auto type = in.Read<RecordType>();
    for (; type == RecordType::BinaryLibrary; type = in.Read<RecordType>()) {
      in.Read<Id>();
      in.ReadText();
    }
    return type;
  }

  Slot ReadSlot(RecordType type, int depth) {
    switch (type) {
      case RecordType::ObjectNull: return {};
      case RecordType::MemberReference: return {in.Read<Id>()};
      case RecordType::MemberPrimitiveTyped: return ReadUntyped(in.Read<PrimitiveType>());
      default: return {ReadObject(type, depth + 1)};
    }
  }

  Slot ReadUntyped(PrimitiveType type) { return {.value = in.ReadPrimitive(type)}; }

  Id ReadObject(RecordType type, int depth) {
    if (depth > kMaxDepth) throw StoreFormatError("The records are nested too deeply.");
    const Id id = in.Read<Id>();
    if (!graph.objects.emplace(id, ReadBody(type, id, depth)).second) {
      throw StoreFormatError("Two objects have the same id.");
    }
    return id;
  }

  ObjectGraph::Object ReadBody(RecordType type, Id id, int depth) {
    switch (type) {
      case RecordType::BinaryObjectString: return in.ReadText();
      case RecordType::ClassWithId: return ReadInstance(in.Read<Id>(), depth);
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
        layouts[id] = ReadLayout();
        if (type == RecordType::ClassWithMembersAndTypes) in.Read<Id>();  // Its library.
        return ReadInstance(id, depth);
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString: return ReadItems(in.ReadCount(), std::nullopt, depth);
      case RecordType::ArraySinglePrimitive: {
        const std::size_t length = in.ReadCount();
        return ReadItems(length, in.Read<PrimitiveType>(), depth);
      }
      case RecordType::BinaryArray: return ReadBinaryArray(depth);
      default: throw StoreFormatError("A record is of a type that no store holds.");
    }
  }

  std::shared_ptr<const Layout> ReadLayout() {
    Layout layout{ClassName::Parse(in.ReadText())};
    for (std::size_t left = in.ReadCount(); left > 0; --left) layout.members.push_back({in.ReadText()});

    std::vector<BinaryType> types(layout.members.size());
    for (BinaryType& type : types) type = in.Read<BinaryType>();
    for (std::size_t i = 0; i < types.size(); ++i) layout.members[i].primitive = ReadDeclaration(types[i]);
    return std::make_shared<const Layout>(std::move(layout));
  }

  // A declared class says only what the first instance held, so all that counts is whether it is primitive.
  std::optional<PrimitiveType> ReadDeclaration(BinaryType type) {
    switch (type) {
      case BinaryType::Primitive: return in.Read<PrimitiveType>();
      case BinaryType::PrimitiveArray: in.Read<PrimitiveType>(); return std::nullopt;
      case BinaryType::SystemClass: in.ReadText(); return std::nullopt;
      case BinaryType::Class:
        in.ReadText();
        in.Read<Id>();
        return std::nullopt;
      case BinaryType::String:
      case BinaryType::Object:
      case BinaryType::ObjectArray:
      case BinaryType::StringArray: return std::nullopt;
    }
    throw StoreFormatError("A member is declared with an unknown type.");
  }

  ObjectGraph::Instance ReadInstance(Id layoutId, int depth) {
    const auto found = layouts.find(layoutId);
    if (found == layouts.end()) throw StoreFormatError("An object is of a class that was never described.");

    ObjectGraph::Instance instance{found->second};
    for (const ObjectGraph::Member& member : instance.layout->members) {
      instance.slots.push_back(member.primitive ? ReadUntyped(*member.primitive)
                                                : ReadSlot(NextRecord(), depth));
    }
    return instance;
  }

  ObjectGraph::Array ReadBinaryArray(int depth) {
    if (in.Read<std::uint8_t>() != kSingleArray || in.ReadCount() != 1) {
      throw StoreFormatError("An array is of a shape that no store holds.");
    }
    const std::size_t length = in.ReadCount();
    return ReadItems(length, ReadDeclaration(in.Read<BinaryType>()), depth);
  }

  ObjectGraph::Array ReadItems(std::size_t length, std::optional<PrimitiveType> primitive, int depth) {
    ObjectGraph::Array array{length};
    std::size_t index = 0;
    while (index < length) {
      if (primitive) {
        array.items[index++] = ReadUntyped(*primitive);
      } else if (const RecordType type = NextRecord(); type == RecordType::ObjectNullMultiple256) {
        index += in.Read<std::uint8_t>();
      } else if (type == RecordType::ObjectNullMultiple) {
        index += in.ReadCount();
      } else {
        array.items[index++] = ReadSlot(type, depth);
      }
    }
    if (index > length) throw StoreFormatError("A run of nulls is longer than its array.");
    return array;
  }

  ByteReader in;
  ObjectGraph graph;
  std::map<Id, std::shared_ptr<const Layout>> layouts;
};

}  // namespace

ObjectGraph ObjectGraph::Parse(ByteView stream) {
  return Parser(stream).Parse();
}

}  // namespace morvane::sdk::nrbf
