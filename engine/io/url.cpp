/*
 * Finds a URL's scheme as the lower-case text before its first colon, without parsing the rest.
 */
#include "engine/io/url.h"

#include <algorithm>
#include <cctype>

namespace morvane {

std::string UrlScheme(std::string_view url) {
  const std::size_t colon = url.find(':');
  const auto isBlankOrControl = [](unsigned char letter) { return letter <= ' ' || std::iscntrl(letter); };
  if (colon == std::string_view::npos || std::ranges::any_of(url, isBlankOrControl)) return {};

  std::string scheme(url.substr(0, colon));
  // In "a/b:c" the colon belongs to a path.
  if (scheme.find('/') != std::string::npos) return {};
  for (char& letter : scheme) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return scheme;
}

bool IsWebUrl(std::string_view url) {
  const std::string scheme = UrlScheme(url);
  return (scheme == "http" || scheme == "https") && url.substr(scheme.size()).starts_with("://");
}

}  // namespace morvane
