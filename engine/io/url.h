#pragma once

#include <string>
#include <string_view>

namespace morvane {

// The URL's scheme in lower case. Empty when it has none, or holds a blank or a control character.
std::string UrlScheme(std::string_view url);

// Whether it is an http or https URL.
bool IsWebUrl(std::string_view url);

}  // namespace morvane
