/*
 * Puts problems into words and packs them into one exception, whose what() gives them one per
 * line.
 */
#include "engine/content/problem.h"

#include <utility>

namespace morvane {
namespace {

std::string OnePerLine(const std::vector<Problem>& problems) {
  std::string text;
  for (const Problem& problem : problems) text += (text.empty() ? "" : "\n") + problem.ToString();
  return text;
}

}  // namespace

std::string Problem::ToString() const {
  std::string text;
  // The line number appears only after a file name, and a line of 0 is left out: "a.yaml: ".
  if (!file.empty()) text = file + (line > 0 ? ":" + std::to_string(line) : "") + ": ";
  if (!field.empty()) text += field + ": ";
  return text + message;
}

// The base is built before the member, so the text is made before the list is moved away.
ContentError::ContentError(std::vector<Problem> problems)
    : std::runtime_error(OnePerLine(problems)), problems(std::move(problems)) {}

ContentError::ContentError(const Location& where, std::string message, std::string field)
    : ContentError(
          {Problem{where.file ? *where.file : "", where.line, std::move(field), std::move(message)}}) {}

}  // namespace morvane
