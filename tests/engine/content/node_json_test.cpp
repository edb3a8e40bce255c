/*
 * Parses JSON text into nodes and compares both the nodes and the text written back from them. Map
 * members keep the order in which they came, and the kind of a node tells a quoted "1" from a
 * plain 1. The remaining tests cover repeated keys, the refusal of bad or deeply nested text, and
 * size.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/node.h"

namespace morvane {
namespace {

TEST(NodeJsonTest, KeepsKindsAndOrderThroughAWriteAndARead) {
  // The keys are out of alphabetical order, so a writer that sorted them would fail the last
  // check.
  const std::string text = R"({"z":1,"a":[true,null,2.5,"x\"y"],"m":{"b":"1","a":-3}})";
  const Node node = Node::ParseJson(text);
  ASSERT_TRUE(node.IsMap());
  EXPECT_EQ(node.children[0].key, "z");
  EXPECT_EQ(node.children[0].kind, Node::Kind::Plain);
  EXPECT_EQ(node.Find("a")->children[1].kind, Node::Kind::Null);
  EXPECT_EQ(node.Find("a")->children[3].text, "x\"y");
  EXPECT_EQ(node.Find("m")->Find("b")->kind, Node::Kind::Quoted);
  EXPECT_EQ(node.ToJson(), text);
}

TEST(NodeJsonTest, ARepeatedKeyKeepsItsFirstPlaceAndTakesTheLastValue) {
  // The rule has to hold for a small map and for a larger one.
  for (const int members : {3, 40}) {
    std::string text = R"({"twice":1)";
    for (int member = 0; member < members; ++member) text += fmt::format(R"(,"k{}":{})", member, member);
    text += R"(,"twice":{"inner":2}})";
    const Node node = Node::ParseJson(text);
    // The repeated key counts once beside the others.
    ASSERT_EQ(node.children.size(), members + 1u);
    EXPECT_EQ(node.children[0].key, "twice");
    EXPECT_EQ(node.children[0].ToJson(), R"({"inner":2})");
    // Writing a node out must leave its key as it was.
    EXPECT_EQ(node.children[0].key, "twice");

    Node written{Node::Kind::Map};
    written.Add("k", {Node::Kind::Plain, "1"});
    // An empty node is written as null, as the expected text below shows.
    for (int member = 0; member < members; ++member) written.Add(fmt::format("o{}", member), {});
    // Add follows the parser's rule: the value is replaced in place, and k stays ahead of o0.
    written.Add("k", {Node::Kind::Quoted, "last"});
    EXPECT_TRUE(node.ToJson().starts_with(R"({"twice":{"inner":2},"k0":0)"));
    EXPECT_TRUE(written.ToJson().starts_with(R"({"k":"last","o0":null)"));
  }
}

TEST(NodeJsonTest, RefusesWhatIsNotWholeOrTooDeep) {
  // In turn: cut short, followed by more text, empty, and one level deeper than the 64 that are
  // allowed.
  for (const std::string& text : {std::string("{\"a\":"), std::string("[1] 2"), std::string(),
                                  std::string(65, '[') + std::string(65, ']')})
    EXPECT_THROW(Node::ParseJson(text), ContentError) << text;
  EXPECT_NO_THROW(Node::ParseJson(std::string(64, '[') + std::string(64, ']')));
}

// A map read by looking each key up among those before it takes hours at this size.
TEST(NodeJsonTest, AHugeMapIsReadAndWrittenWhole) {
  constexpr int kMembers = 200'000;
  std::string text = "{";
  for (int member = 0; member < kMembers; ++member)
    text += fmt::format(R"({}"key{}":{})", member ? "," : "", member, member);
  text += "}";
  const Node node = Node::ParseJson(text);
  // The braces compile because the constant is known not to be negative.
  ASSERT_EQ(node.children.size(), size_t{kMembers});
  EXPECT_EQ(node.children.back().key, fmt::format("key{}", kMembers - 1));
  EXPECT_EQ(node.ToJson(), text);
}

}  // namespace
}  // namespace morvane
