#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace morvane::sdk::nrbf {

// The library that the modules' own records are written under. Readers go by the class name alone.
inline constexpr std::string_view kOwnLibrary =
    "QuorvelGames, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// A class name taken apart. A stream spells a generic one with the library of each argument,
// "List`1[[System.Int32, mscorlib, ...]]"; a StoredValue spells it without, "List`1[System.Int32]".
struct ClassName {
  std::string name;
  std::vector<ClassName> arguments;
  bool isArray = false;

  // Takes either spelling. Throws StoreFormatError.
  static ClassName Parse(std::string_view text);

  std::string Plain() const;
  std::string WithLibraries() const;

  bool IsSystem() const { return name.starts_with("System."); }
};

}  // namespace morvane::sdk::nrbf
