#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/content/node.h"

namespace morvane {
namespace {

using Json = nlohmann::json;

// JSON comes from outside, and must not be able to exhaust the stack.
constexpr int kMaxDepth = 64;

// A map with more members than this finds a repeated key through an index, so that a map of any size is
// read and written in time that grows with its size alone.
constexpr size_t kMembersWithoutIndex = 8;

// The members of one map as they are gathered. A repeated key keeps its first place and takes the last value.
class Members {
 public:
  explicit Members(Node& map) : map(map) {}

  Node& Slot(std::string key) {
    if (index.empty() && map.children.size() < kMembersWithoutIndex) {
      for (Node& member : map.children) {
        if (member.key == key) return member = Node{.key = std::move(key)};
      }
    } else {
      if (index.empty()) {
        for (size_t at = 0; at < map.children.size(); ++at) index.emplace(map.children[at].key, at);
      }
      const auto [found, added] = index.try_emplace(key, map.children.size());
      if (!added) return map.children[found->second] = Node{.key = std::move(key)};
    }
    map.Add(std::move(key), {});
    return map.children.back();
  }

 private:
  Node& map;
  std::unordered_map<std::string, size_t> index;
};

// Builds the nodes straight from the parser's events.
class NodeBuilder final : public nlohmann::json_sax<Json> {
 public:
  bool null() override { return Put({}); }
  bool boolean(bool value) override { return Put({Node::Kind::Plain, value ? "true" : "false"}); }
  bool number_integer(number_integer_t value) override {
    return Put({Node::Kind::Plain, std::to_string(value)});
  }
  bool number_unsigned(number_unsigned_t value) override {
    return Put({Node::Kind::Plain, std::to_string(value)});
  }
  bool number_float(number_float_t value, const string_t& /*text*/) override {
    return Put({Node::Kind::Plain, Json(value).dump()});
  }
  bool string(string_t& value) override { return Put({Node::Kind::Quoted, std::move(value)}); }
  bool binary(binary_t& /*value*/) override { return Put({}); }

  bool start_object(size_t /*elements*/) override { return Open(Node::Kind::Map); }
  bool key(string_t& value) override {
    pendingKey = std::move(value);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(size_t /*elements*/) override { return Open(Node::Kind::List); }
  bool end_array() override { return Close(); }

  bool parse_error(size_t /*position*/, const std::string& /*lastToken*/,
                   const nlohmann::detail::exception& error) override {
    throw ContentError({}, error.what());
  }

  Node root;

 private:
  struct OpenNode {
    Node* node;
    Members members;
  };

  Node& Place() {
    if (stack.empty()) return root;
    OpenNode& parent = stack.back();
    if (parent.node->IsList()) {
      parent.node->children.emplace_back();
      return parent.node->children.back();
    }
    return parent.members.Slot(std::move(pendingKey));
  }

  bool Put(Node value) {
    Node& slot = Place();
    value.key = std::move(slot.key);
    slot = std::move(value);
    return true;
  }

  bool Open(Node::Kind kind) {
    if (static_cast<int>(stack.size()) >= kMaxDepth) throw ContentError({}, "JSON nested too deeply");
    Node& slot = Place();
    slot.kind = kind;
    stack.push_back({&slot, Members(slot)});
    return true;
  }

  bool Close() {
    stack.pop_back();
    return true;
  }

  // Pointers into `children` stay good, as only the innermost open node gains children.
  std::vector<OpenNode> stack;
  std::string pendingKey;
};

void AppendText(std::string& out, const std::string& text) {
  out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A key written twice keeps its first place and its last value, as a reader would take it. Points into
// `members` rather than copying them, which at every level of a deep map would copy all that lies below.
std::vector<const Node*> DistinctMembers(const std::vector<Node>& members) {
  std::vector<const Node*> distinct;
  distinct.reserve(members.size());
  std::unordered_map<std::string_view, size_t> index;
  for (const Node& member : members) {
    size_t at = distinct.size();
    if (members.size() <= kMembersWithoutIndex) {
      at = std::ranges::find(distinct, member.key,
                             [](const Node* each) -> const std::string& { return each->key; }) -
           distinct.begin();
    } else {
      at = index.try_emplace(member.key, distinct.size()).first->second;
    }
    if (at == distinct.size()) {
      distinct.push_back(&member);
    } else {
      distinct[at] = &member;
    }
  }
  return distinct;
}

void AppendJson(std::string& out, const Node& node) {
  if (node.IsNull()) {
    out += "null";
  } else if (node.IsScalar()) {
    if (node.kind == Node::Kind::Plain) {
      const Json value = Json::parse(node.text, nullptr, /*allow_exceptions=*/false);
      if (value.is_number() || value.is_boolean()) {
        out += value.dump();
        return;
      }
    }
    AppendText(out, node.text);
  } else if (node.IsList()) {
    out += '[';
    for (const Node& item : node.children) {
      if (&item != node.children.data()) out += ',';
      AppendJson(out, item);
    }
    out += ']';
  } else {
    out += '{';
    const std::vector<const Node*> members = DistinctMembers(node.children);
    for (const Node* member : members) {
      if (member != members.front()) out += ',';
      AppendText(out, member->key);
      out += ':';
      AppendJson(out, *member);
    }
    out += '}';
  }
}

}  // namespace

Node Node::ParseJson(std::string_view text) {
  NodeBuilder builder;
  Json::sax_parse(text, &builder);
  return std::move(builder.root);
}

std::string Node::ToJson() const {
  std::string out;
  AppendJson(out, *this);
  return out;
}

}  // namespace morvane
