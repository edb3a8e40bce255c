#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/content/reader.h"

namespace morvane {

// A language, by its code and its names. Content writes one as its code.
struct Locale {
  std::string code;
  std::string englishName;
  std::string nativeName;

  static std::optional<Locale> Find(std::string_view code);

  bool operator==(const Locale&) const = default;
};

template <>
struct Codec<Locale> {
  static void Read(const Node& node, Locale& locale, Reader&);
  static Node Write(const Locale& locale) { return {Node::Kind::Quoted, locale.code}; }
};

}  // namespace morvane
