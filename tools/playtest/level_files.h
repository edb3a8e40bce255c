#pragma once

#include <string>
#include <vector>

#include "engine/content/content_library.h"

namespace morvane::playtest {

// Whether the document lies among the levels.
bool IsLevelDocument(std::string_view document);

// "level_3" for "levels/level_3".
std::string ShortName(const std::string& document);

// The documents of all levels, listed in an order or not, with lower numbers first.
std::vector<std::string> AllLevels(const ContentLibrary& content);

// The one that "3", "Level3", "level_3" or the path of its file means. Throws `std::invalid_argument` for a
// name that means none.
std::string FindLevel(const std::vector<std::string>& levels, const std::string& name);

}  // namespace morvane::playtest
