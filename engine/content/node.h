#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/problem.h"

namespace morvane {

// A value from a YAML or JSON text that remembers where it stood.
struct Node {
  enum class Kind {
    Null,
    Plain,   // A number, a flag or a word: whoever reads it decides.
    Quoted,  // Text, whatever it looks like.
    List,
    Map,
  };

  // These throw `ContentError` when the text is not well formed.
  static Node ParseYaml(const std::string& text, std::string fileName);
  static Node ParseJson(std::string_view text);

  std::string ToJson() const;

  bool IsNull() const { return kind == Kind::Null; }
  bool IsScalar() const { return kind == Kind::Plain || kind == Kind::Quoted; }
  bool IsList() const { return kind == Kind::List; }
  bool IsMap() const { return kind == Kind::Map; }

  // These throw `ContentError` when the node is of another kind.
  const std::string& Text() const;
  const std::vector<Node>& Items() const;
  const std::vector<Node>& Members() const;

  // The member of a map, or null.
  const Node* Find(std::string_view memberKey) const;
  Node* Find(std::string_view memberKey);
  void Add(std::string memberKey, Node member);
  void Erase(std::string_view memberKey);

  // These throw a `ContentError` that points here.
  [[noreturn]] void Fail(std::string message) const;
  [[noreturn]] void FailExpecting(std::string_view what) const;

  Kind kind = Kind::Null;
  std::string text;
  std::vector<Node> children;  // A list's items or a map's members, in the order written.
  std::string key;             // Set on the members of a map.
  Location where;
};

// Lays `changes` over `base`. Maps merge member by member, a null member removes the one it meets, and
// anything else replaces.
void Override(Node& base, Node changes);

}  // namespace morvane
