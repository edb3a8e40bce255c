#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace morvane {

// A place in a content file. Lines count from 1; 0 stands for the file as a whole.
struct Location {
  std::shared_ptr<const std::string> file;
  int line = 0;
};

// One thing that is wrong with content.
struct Problem {
  // "levels/level_3.yaml:12: Sprite.image: ..."
  std::string ToString() const;

  bool operator==(const Problem&) const = default;

  std::string file;
  int line = 0;
  std::string field;
  std::string message;
};

// Thrown for content that cannot be used, with all that was found wrong in it.
class ContentError : public std::runtime_error {
 public:
  explicit ContentError(std::vector<Problem> problems);
  ContentError(const Location& where, std::string message, std::string field = {});

  const std::vector<Problem>& Problems() const { return problems; }

 private:
  std::vector<Problem> problems;
};

}  // namespace morvane
