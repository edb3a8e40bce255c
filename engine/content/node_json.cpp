#include <nlohmann/json.hpp>

#include "engine/content/node.h"

namespace morvane {
namespace {

using Json = nlohmann::ordered_json;

// JSON comes from outside, and must not be able to exhaust the stack.
constexpr int kMaxDepth = 64;

Node FromLibrary(const Json& json) {
  if (json.is_null()) return {};
  if (json.is_string()) return {Node::Kind::Quoted, json.get<std::string>()};
  if (json.is_primitive()) return {Node::Kind::Plain, json.dump()};

  Node node{json.is_array() ? Node::Kind::List : Node::Kind::Map};
  for (const auto& [key, value] : json.items()) node.Add(json.is_object() ? key : "", FromLibrary(value));
  return node;
}

Json ToLibrary(const Node& node) {
  if (node.IsNull()) return nullptr;
  if (node.kind == Node::Kind::Plain) {
    Json value = Json::parse(node.text, nullptr, /*allow_exceptions=*/false);
    if (value.is_number() || value.is_boolean()) return value;
  }
  if (node.IsScalar()) return node.text;

  Json json = node.IsList() ? Json::array() : Json::object();
  for (const Node& child : node.children)
    (node.IsList() ? json.emplace_back() : json[child.key]) = ToLibrary(child);
  return json;
}

}  // namespace

Node Node::ParseJson(std::string_view text) {
  const auto limitDepth = [](int depth, Json::parse_event_t, const Json&) {
    if (depth > kMaxDepth) throw ContentError({}, "JSON nested too deeply");
    return true;
  };
  try {
    return FromLibrary(Json::parse(text, limitDepth));
  } catch (const Json::exception& error) {
    throw ContentError({}, error.what());
  }
}

std::string Node::ToJson() const {
  return ToLibrary(*this).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace morvane
