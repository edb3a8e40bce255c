#pragma once

#include <atomic>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/node.h"

namespace morvane {

// The files that ship with the program, by their path below a content folder. Any thread may use it, and a
// worker holds on to it with `Shared`.
class ContentLibrary : public std::enable_shared_from_this<ContentLibrary> {
 public:
  static ContentLibrary& Current();

  // A file in an earlier folder hides the same file in a later one.
  explicit ContentLibrary(std::vector<std::filesystem::path> folders);

  std::shared_ptr<ContentLibrary> Shared() { return shared_from_this(); }

  // "art/props/hammer.svg". No path leads out of the content folders.
  std::optional<std::filesystem::path> Find(std::string_view file) const;
  std::optional<std::string> Read(std::string_view file) const;

  // The files at any depth below `folder` that have the extension (".yaml"), in order.
  std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

  // A document is a YAML file, named without its extension: "levels/base".
  bool HasDocument(std::string_view name) const;

  // The document with every `extends` worked in, its own and those of its `children`. Throws `ContentError`.
  // `Document` keeps the result for the next caller; `ReadDocument` is for what is large and used once.
  std::shared_ptr<const Node> Document(const std::string& name);
  Node ReadDocument(const std::string& name);

  // The same for a piece of a document.
  Node Expand(Node node);

  // Starts reading the documents below `folder` on workers, as a program does with what it reads as it
  // starts. `ReadDocument` then takes what a worker has read, waits for one that is reading, or itself reads
  // a document that no worker has begun.
  void ReadAhead(std::string_view folder);

  // Once the program has started: lets go of what was read ahead and not taken, once the workers that are
  // reading it are done, and no worker begins on it any more. A later `ReadDocument` reads it anew.
  void DropReadAhead();
  // How many documents read ahead wait to be taken.
  int HeldAhead() const;

 private:
  using Chain = std::vector<std::string>;  // The documents being read, each extending the next.

  // A document that a worker may be reading. Whoever claims it first reads it.
  struct Ahead {
    std::atomic<bool> claimed = false;
    std::promise<Node> read;
    std::shared_future<Node> result = read.get_future().share();
  };

  std::shared_ptr<const Node> Document(const std::string& name, const Chain& chain);
  Node ReadDocument(const std::string& name, Chain chain);
  Node Parse(const std::string& name, Chain chain);
  std::shared_ptr<Ahead> TakeAhead(const std::string& name);
  Node Expand(Node node, const Chain& chain);
  Node BaseOf(const Node& extends, const Chain& chain);

  const std::vector<std::filesystem::path> folders;
  mutable std::mutex mutex;
  std::map<std::string, std::shared_ptr<const Node>> documents;
  std::map<std::string, std::shared_ptr<Ahead>> ahead;
};

}  // namespace morvane
