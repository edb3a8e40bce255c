#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/node.h"
#include "engine/core/object.h"

namespace morvane {

class Described;
class Fields;
class Reader;

// How a type is read from content. A specialisation has
//
//   static void Read(const Node& node, T& value, Reader& reader);  // Calls `node.Fail` on a bad value.
//   static Node Write(const T& value);                             // Only if it is ever turned into JSON.
template <class T>
struct Codec;

// One pass over a piece of content. It goes on after a bad field, so that `Finish` can report them all.
class Reader {
 public:
  enum class Mode {
    Load,
    Check,  // Also runs the checks that are too slow, or too strict, for a player's launch.
    Json,   // Skips members that no field has, and nulls.
  };

  // Gives the scene object at a path, followed by its components. Nothing when there is none.
  using Resolver = std::function<std::vector<Object*>(std::string_view path)>;

  // Says what is wrong, or nothing.
  using Complaint = std::function<std::string()>;

  explicit Reader(Mode mode = Mode::Load) : mode(mode) {}

  bool Checking() const { return mode == Mode::Check; }

  template <class T>
  void Read(const Node& node, T& value) {
    Codec<T>::Read(node, value, *this);
  }

  void ReadFields(const Node& map, const Fields& fields);
  void ReadObject(const Node& map, Described& object);

  // Runs `read` with `name` added to the field path, and notes what it throws instead of passing it on.
  void Within(std::string_view name, const Node& node, const std::function<void()>& read);

  // When checking, `complaint` is asked once everything has been read. Otherwise it is dropped.
  void Check(const Node& node, Complaint complaint);

  void SetResolver(Resolver newResolver) { resolver = std::move(newResolver); }
  std::vector<Object*> Resolve(const Node& path) const;

  // Runs the checks. Throws `ContentError` if anything was wrong.
  void Finish();

 private:
  struct PendingCheck {
    Location where;
    std::string fieldPath;
    Complaint complaint;
  };

  void Try(const Location& where, const std::function<void()>& action);
  void Note(const ContentError& error);

  Mode mode;
  Resolver resolver;
  std::string fieldPath;
  std::vector<PendingCheck> checks;
  std::vector<Problem> problems;
};

}  // namespace morvane
