/*
 * Finds content files in an ordered list of folders, parses them into nodes and works in what they
 * extend. A read runs from `ReadDocument` through `Parse` to `Expand`; for an `extends`, `BaseOf`
 * goes back through `Document`, passing along the chain of names being read. One mutex guards the
 * kept documents and the entries read ahead, and is released before any parsing or waiting. An
 * atomic claim settles whether a worker or a caller parses an entry.
 */
#include "engine/content/content_library.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <utility>

#include "engine/core/backend.h"
#include "engine/core/files.h"
#include "engine/core/workers.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

std::string FileOf(std::string_view document) {
  return std::string(document) + ".yaml";
}

// Whole path components are compared, so "art/../x" is refused while "art/a..b" passes.
bool StaysInside(std::string_view file) {
  const fs::path path(file);
  return path.is_relative() && file.find('\0') == std::string_view::npos &&
         std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace

ContentLibrary& ContentLibrary::Current() {
  return Backend<ContentLibrary>::Get();
}

ContentLibrary::ContentLibrary(std::vector<fs::path> folders) : folders(std::move(folders)) {}

std::optional<fs::path> ContentLibrary::Find(std::string_view file) const {
  if (!StaysInside(file)) return std::nullopt;
  for (const fs::path& folder : folders) {
    std::error_code ignored;
    if (fs::is_regular_file(folder / file, ignored)) return folder / file;
  }
  return std::nullopt;
}

std::optional<std::string> ContentLibrary::Read(std::string_view file) const {
  const std::optional<fs::path> path = Find(file);
  return path ? ReadFile(*path) : std::nullopt;
}

std::vector<std::string> ContentLibrary::List(std::string_view folder, std::string_view extension) const {
  // The set sorts the paths and keeps one entry for a file found in several folders. Paths are
  // relative to the root, not to `folder`, so they can go straight to `Find`.
  std::set<std::string> files;
  for (const fs::path& root : folders) {
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, ignored)) {
      if (entry.path().extension() == extension) files.insert(entry.path().lexically_relative(root));
    }
  }
  return {files.begin(), files.end()};
}

bool ContentLibrary::HasDocument(std::string_view name) const {
  return Find(FileOf(name)).has_value();
}

std::shared_ptr<const Node> ContentLibrary::Document(const std::string& name) {
  return Document(name, {});
}

Node ContentLibrary::ReadDocument(const std::string& name) {
  return ReadDocument(name, {});
}

Node ContentLibrary::Expand(Node node) {
  return Expand(std::move(node), {});
}

// The lock is not held while reading, so two threads may both read a document. The first to finish wins.
std::shared_ptr<const Node> ContentLibrary::Document(const std::string& name, const Chain& chain) {
  {
    const std::scoped_lock lock(mutex);
    if (const auto kept = documents.find(name); kept != documents.end()) return kept->second;
  }
  auto document = std::make_shared<const Node>(ReadDocument(name, chain));
  const std::scoped_lock lock(mutex);
  // If another thread stored the name meanwhile, `try_emplace` keeps that node, so both callers
  // share one.
  return documents.try_emplace(name, std::move(document)).first->second;
}

void ContentLibrary::ReadAhead(std::string_view folder) {
  // The largest first, since one of them may take as long as all the others.
  std::vector<std::pair<std::uintmax_t, std::string>> files;
  for (std::string& file : List(folder, ".yaml")) {
    std::error_code unknown;
    files.emplace_back(fs::file_size(Find(file).value_or(""), unknown), std::move(file));
  }
  std::ranges::sort(files, std::greater{});
  for (const auto& [size, file] : files) {
    std::string name = fs::path(file).replace_extension().generic_string();
    auto early = std::make_shared<Ahead>();
    {
      const std::scoped_lock lock(mutex);
      if (documents.contains(name) || !ahead.try_emplace(name, early).second) continue;
    }
    // The captured pointer keeps the library alive until the task is done, so a `shared_ptr` must
    // own the library.
    Workers::Run([library = Shared(), early, name = std::move(name)] {
      if (early->claimed.exchange(true)) return;
      try {
        early->read.set_value(library->Parse(name, {}));
      } catch (...) {
        early->read.set_exception(std::current_exception());
      }
    });
  }
}

void ContentLibrary::DropReadAhead() {
  std::map<std::string, std::shared_ptr<Ahead>> dropped;
  {
    const std::scoped_lock lock(mutex);
    // Swapped out so that the waiting below happens without the lock: a worker resolving a base
    // takes the same mutex in `Document`, and could never finish.
    dropped.swap(ahead);
  }
  // One that a worker is reading is waited for: a worker left behind parsing as the program ends would use
  // the parser's statics as they are destroyed.
  for (const auto& [name, early] : dropped) {
    if (early->claimed.exchange(true)) early->result.wait();
  }
}

int ContentLibrary::HeldAhead() const {
  const std::scoped_lock lock(mutex);
  return static_cast<int>(ahead.size());
}

std::shared_ptr<ContentLibrary::Ahead> ContentLibrary::TakeAhead(const std::string& name) {
  const std::scoped_lock lock(mutex);
  const auto found = ahead.find(name);
  if (found == ahead.end()) return nullptr;
  std::shared_ptr<Ahead> early = std::move(found->second);
  ahead.erase(found);
  return early;
}

Node ContentLibrary::ReadDocument(const std::string& name, Chain chain) {
  // Only an outermost read takes from a worker. If a and b extend each other, two workers waiting
  // for each other's result would never reach the check for a cycle.
  if (chain.empty()) {
    const std::shared_ptr<Ahead> early = TakeAhead(name);
    // Losing the claim means waiting, and `get` rethrows what the worker caught. Winning it makes
    // the worker's task return at once, and this thread parses.
    if (early && early->claimed.exchange(true)) return early->result.get();
  }
  return Parse(name, std::move(chain));
}

Node ContentLibrary::Parse(const std::string& name, Chain chain) {
  const std::optional<std::string> text = Read(FileOf(name));
  if (!text) throw ContentError({Problem{.file = FileOf(name), .message = "no such file"}});
  Node document = Node::ParseYaml(*text, FileOf(name));
  if (!document.IsMap()) document.FailExpecting("a map");
  chain.push_back(name);
  return Expand(std::move(document), chain);
}

Node ContentLibrary::Expand(Node node, const Chain& chain) {
  // Only the node's own children need this, since those of a base were expanded when the base was
  // read.
  if (Node* children = node.Find("children")) {
    for (Node& child : children->children) child = Expand(std::move(child), chain);
  }
  const Node* extends = node.Find("extends");
  if (!extends) return node;

  // `extends` points into `node`, so the base is fetched before the member is erased. Left in,
  // `Override` would carry it into the result.
  Node expanded = BaseOf(*extends, chain);
  node.Erase("extends");
  Override(expanded, std::move(node));
  return expanded;
}

Node ContentLibrary::BaseOf(const Node& extends, const Chain& chain) {
  if (!extends.IsScalar() || !HasDocument(extends.text)) {
    throw ContentError(extends.where, fmt::format("no document \"{}\"", extends.text), "extends");
  }
  // Checked before `Document`, which would otherwise recurse without end. If a extends b and b
  // extends a, the chain holds a and b when a comes up again: "a cycle: a -> b -> a".
  if (std::ranges::find(chain, extends.text) != chain.end()) {
    const std::string cycle = fmt::format("a cycle: {} -> {}", fmt::join(chain, " -> "), extends.text);
    throw ContentError(extends.where, cycle, "extends");
  }
  // Copied, because the kept document is shared and const. `abstract` is not inherited, but a node
  // that sets its own keeps it.
  Node base = *Document(extends.text, chain);
  base.Erase("abstract");
  return base;
}

}  // namespace morvane
