/*
 * Gives checked access to a node's content and merges one node over another. The checked accessors
 * fail through `FailExpecting`, which says what was found and throws with the node's own location,
 * so callers need not test the kind first.
 */
#include "engine/content/node.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace morvane {
namespace {

std::string InWords(const Node& node) {
  if (node.IsNull()) return "nothing";
  if (node.IsList()) return fmt::format("a list of {}", node.children.size());
  if (node.IsMap()) return "a map";
  return fmt::format("\"{}\"", node.text);
}

}  // namespace

const std::string& Node::Text() const {
  if (!IsScalar()) FailExpecting("text");
  return text;
}

const std::vector<Node>& Node::Items() const {
  if (!IsList()) FailExpecting("a list");
  return children;
}

const std::vector<Node>& Node::Members() const {
  if (!IsMap()) FailExpecting("a map");
  return children;
}

// Gives null for a node that is not a map as well as for a missing key.
const Node* Node::Find(std::string_view memberKey) const {
  const auto found = std::ranges::find(children, memberKey, &Node::key);
  return IsMap() && found != children.end() ? &*found : nullptr;
}

Node* Node::Find(std::string_view memberKey) {
  return const_cast<Node*>(std::as_const(*this).Find(memberKey));
}

void Node::Add(std::string memberKey, Node member) {
  member.key = std::move(memberKey);
  children.push_back(std::move(member));
}

void Node::Erase(std::string_view memberKey) {
  std::erase_if(children, [memberKey](const Node& member) { return member.key == memberKey; });
}

void Node::Fail(std::string message) const {
  throw ContentError(where, std::move(message));
}

void Node::FailExpecting(std::string_view what) const {
  Fail(fmt::format("expected {}, found {}", what, InWords(*this)));
}

void Override(Node& base, Node changes) {
  if (!base.IsMap() || !changes.IsMap()) {
    base = std::move(changes);
    return;
  }
  // The result takes the place of `changes`, so an expanded child keeps its own key and errors
  // point to where it was written.
  base.key = std::move(changes.key);
  base.where = std::move(changes.where);
  for (Node& change : changes.children) {
    Node* inherited = base.Find(change.key);
    // A null with nothing to remove is still added, as a null member.
    if (!inherited) {
      base.children.push_back(std::move(change));
    } else if (change.IsNull()) {
      base.Erase(change.key);
    } else {
      // Lists are not merged: {tags: [1, 2], hp: 5} under {tags: [3], hp: null} becomes {tags:
      // [3]}.
      Override(*inherited, std::move(change));
    }
  }
}

}  // namespace morvane
