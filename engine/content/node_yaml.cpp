/*
 * Turns YAML text into a tree of nodes by a recursive walk over what yaml-cpp has parsed. Convert
 * and ConvertMembers call each other with a depth that rises by one per level, and each node takes
 * along its file and line for later complaints. Errors of the YAML library leave as ContentError,
 * like the faults found in the walk itself.
 */
#include <yaml-cpp/yaml.h>

#include <utility>

#include "engine/content/node.h"

namespace morvane {
namespace {

// An alias can make a document contain itself.
constexpr int kMaxDepth = 64;

Node Convert(const YAML::Node& source, const Location& where, int depth);

void ConvertMembers(const YAML::Node& source, Node& map, int depth) {
  for (const auto& pair : source) {
    // yaml-cpp counts lines from 0. The value gets the line of its key, even when it starts
    // further down.
    const Location where{map.where.file, pair.first.Mark().line + 1};
    if (!pair.first.IsScalar()) throw ContentError(where, "a key must be a single word or number");
    if (map.Find(pair.first.Scalar())) throw ContentError(where, "given twice", pair.first.Scalar());
    map.Add(pair.first.Scalar(), Convert(pair.second, where, depth + 1));
  }
}

Node Convert(const YAML::Node& source, const Location& where, int depth) {
  Node node{.where = where};
  if (depth > kMaxDepth) node.Fail("nested too deeply");
  if (source.IsScalar()) {
    // yaml-cpp tags a quoted scalar "!", which keeps "12" apart from a bare 12.
    node.kind = source.Tag() == "!" ? Node::Kind::Quoted : Node::Kind::Plain;
    node.text = source.Scalar();
  } else if (source.IsSequence()) {
    node.kind = Node::Kind::List;
    for (const YAML::Node& item : source) {
      node.children.push_back(Convert(item, {where.file, item.Mark().line + 1}, depth + 1));
    }
  } else if (source.IsMap()) {
    node.kind = Node::Kind::Map;
    ConvertMembers(source, node, depth);
  }
  return node;
}

}  // namespace

Node Node::ParseYaml(const std::string& text, std::string fileName) {
  const auto file = std::make_shared<const std::string>(std::move(fileName));
  try {
    return Convert(YAML::Load(text), {file, 1}, 0);
  } catch (const YAML::Exception& error) {
    throw ContentError({file, error.mark.line + 1}, error.msg);
  }
}

}  // namespace morvane
