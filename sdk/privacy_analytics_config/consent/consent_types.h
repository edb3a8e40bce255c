#pragma once

#include <functional>
#include <map>
#include <string>

namespace morvane::sdk {

// Its number is stored.
enum class UserResponse { Unknown, Yes, No };

// Whose privacy law the user is under. Its number is stored.
enum class Area { Safe, EuropeEconomicArea, California };

// Whether consent is granted, by consent-template id.
using ConsentGrants = std::map<std::string, bool, std::less<>>;

}  // namespace morvane::sdk
