/*
 * Feeds hand-built and mutated record streams to the reader and unsuitable values to the writer,
 * where a refusal has to be a `StoreFormatError`. `Stream` puts the header and the end around a
 * body that the helpers write through one `ByteWriter`. Some bodies claim or unfold to sizes far
 * beyond their own length, which the reader must notice before it expands them.
 */
#include "sdk/foundation/secure_store/nrbf/nrbf.h"

#include <gtest/gtest.h>

#include <random>

#include "sdk/foundation/secure_store/nrbf/byte_stream.h"
#include "tests/sdk/foundation/secure_store/store_vectors.h"

namespace morvane::sdk::nrbf {
namespace {

constexpr std::int32_t kHuge = std::numeric_limits<std::int32_t>::max();

// A stream whose root is object 1, with the records that `write` makes.
Bytes Stream(const std::function<void(ByteWriter&)>& write) {
  ByteWriter out;
  out.Write(RecordType::SerializedStreamHeader, 1, -1, kMajorVersion, kMinorVersion);
  write(out);
  out.Write(RecordType::MessageEnd);
  return out.Written();
}

// Begins object 1, whose members may hold anything.
void BeginRoot(ByteWriter& out, std::string_view name, const std::vector<std::string>& members) {
  out.Write(RecordType::SystemClassWithMembersAndTypes, 1);
  out.WriteText(name);
  // Cast because the count is a 32-bit field and `size()` is wider.
  out.Write(static_cast<std::int32_t>(members.size()));
  for (const std::string& member : members) out.WriteText(member);
  for (std::size_t i = 0; i < members.size(); ++i) out.Write(BinaryType::Object);
}

void ListOfNulls(ByteWriter& out, std::int32_t size) {
  BeginRoot(out, std::string(kListClass) + "[System.Object]", {"_items", "_size"});
  // The array claims `kHuge` slots whatever `size` is, so with size 3 the reader must return three
  // items without making room for the rest.
  out.Write(RecordType::MemberReference, 2, RecordType::MemberPrimitiveTyped, PrimitiveType::Int32, size);
  out.Write(RecordType::ArraySingleObject, 2, kHuge, RecordType::ObjectNullMultiple, kHuge);
}

// Each object refers twice to the next one.
void Doubling(ByteWriter& out, int levels) {
  BeginRoot(out, "Node", {"left", "right"});
  for (int id = 2; id <= levels; ++id) {
    // The two references finish the object before, and `ClassWithId` begins object `id` with the
    // class layout of object 1. Four levels unfold to 15 nodes, 30 levels to 1,073,741,823.
    out.Write(RecordType::MemberReference, id, RecordType::MemberReference, id, RecordType::ClassWithId, id,
              1);
  }
  out.Write(RecordType::ObjectNull, RecordType::ObjectNull);
}

void Mutate(Bytes& bytes, std::mt19937& random) {
  const std::size_t at = random() % bytes.size();
  switch (random() % 4) {
    case 0: bytes[at] ^= 1 << random() % 8; break;
    case 1: bytes[at] = random() % 18; break;  // A record's or a type's code.
    // The largest 32-bit integer in little-endian order, which may land on a length, a count or an
    // id.
    case 2: bytes.insert(bytes.begin() + at, {0xFF, 0xFF, 0xFF, 0x7F}); break;
    default: bytes.erase(bytes.begin() + at);
  }
}

TEST(Nrbf, HostileStreamsAreRefusedWithoutBeingExpanded) {
  // The same shapes at a modest size are sound, so it is their size that is refused below.
  EXPECT_EQ(Read(Stream([](ByteWriter& out) { ListOfNulls(out, 3); })).As<StoredList>().items.size(), 3u);
  EXPECT_NO_THROW(Read(Stream([](ByteWriter& out) { Doubling(out, 4); })));

  // The text case writes its length in groups of seven bits: -1 gives four bytes FF and the 7
  // completes them to 2147483647. In the nested cases a reader that recursed without a depth limit
  // would exhaust the stack and end the process instead of throwing.
  const std::map<std::string, std::function<void(ByteWriter&)>> cases = {
      {"two thousand million nulls", [](ByteWriter& out) { ListOfNulls(out, kHuge); }},
      {"references that double", [](ByteWriter& out) { Doubling(out, 30); }},
      {"an array longer than the stream",
       [](ByteWriter& out) { out.Write(RecordType::ArraySinglePrimitive, 1, kHuge, PrimitiveType::Int64); }},
      {"a text longer than the stream",
       [](ByteWriter& out) { out.Write(RecordType::BinaryObjectString, 1, -1, std::uint8_t{7}); }},
      {"a cycle",
       [](ByteWriter& out) {
         BeginRoot(out, "Node", {"next"});
         out.Write(RecordType::MemberReference, 1);
       }},
      {"endlessly nested records",
       [](ByteWriter& out) {
         BeginRoot(out, "Node", {"next"});
         for (int id = 2; id < 100'000; ++id) out.Write(RecordType::ClassWithId, id, 1);
       }},
      {"an endlessly nested class name",
       [](ByteWriter& out) {
         std::string name;
         for (int i = 0; i < 100'000; ++i) name += "A[";
         BeginRoot(out, name, {});
       }},
  };
  for (const auto& [name, write] : cases) EXPECT_THROW(Read(Stream(write)), StoreFormatError) << name;
}

TEST(Nrbf, AMutatedStreamIsReadOrRefusedAndNothingElse) {
  std::mt19937 random(20240506);
  int read = 0;
  int refused = 0;
  const auto file = LoadStoreVectors();
  for (const auto& vector : file["vectors"]) {
    const Bytes original = FromBase64(vector["nrbf_base64"].get<std::string>());
    for (int round = 0; round < 400; ++round) {
      Bytes bytes = original;
      for (int change = 0; change <= round % 3; ++change) Mutate(bytes, random);
      // Another exception type is not caught and fails the test.
      try {
        Read(bytes);
        ++read;
      } catch (const StoreFormatError&) {
        ++refused;
      }
    }
  }
  EXPECT_GT(read, 0);
  EXPECT_GT(refused, 0);
}

TEST(Nrbf, TheWriterRefusesWhatCouldNotBeReadBack) {
  StoredValue deep = 1;
  // Wraps the number in `kMaxDepth - 1` lists; the map around them makes the last permitted level,
  // so one more list is refused below.
  for (int level = 1; level < kMaxDepth; ++level) deep = StoredList{.items = {deep}};
  const StoredMap deepest{.entries = {{"key", deep}}};
  EXPECT_EQ(Read(Write(deepest)), StoredValue(deepest));

  // Besides the extra level, these are a 64-bit number and a null in a list of `System.Int32`, and
  // a date with negative ticks.
  const std::vector<StoredValue> refused = {
      StoredList{.items = {deep}},
      StoredList{"System.Int32", {std::int64_t{1}}},
      StoredList{"System.Int32", {StoredValue()}},
      DateTime{-1, DateTimeKind::Utc},
  };
  for (const StoredValue& value : refused)
    EXPECT_THROW(Write({.entries = {{"key", value}}}), StoreFormatError);
}

}  // namespace
}  // namespace morvane::sdk::nrbf
