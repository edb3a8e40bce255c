/*
 * Splits an additional-consent string at "~" and collects the ids of each part, dropping empty and
 * repeated ones.
 */
#include "sdk/privacy_analytics_config/consent/ac_string.h"

#include <algorithm>
#include <set>

#include "engine/core/text.h"

namespace morvane::sdk {
namespace {

constexpr std::string_view kDisclosedPrefix = "dv.";

// The caller passes one set for both lists, so an id already consented is not listed again as
// disclosed. The set holds views into the parsed text, which must outlive it.
std::vector<std::string> TakeUnseenIds(std::string_view list, std::set<std::string_view>& seen) {
  std::vector<std::string> ids;
  for (const std::string_view id : Split(list, '.')) {
    if (!id.empty() && seen.insert(id).second) ids.emplace_back(id);
  }
  return ids;
}

}  // namespace

std::optional<AdditionalConsent> AdditionalConsent::Parse(std::string_view text) {
  const std::vector<std::string_view> parts = Split(text, '~');
  if (parts.size() != 2 && parts.size() != 3) return std::nullopt;

  AdditionalConsent parsed{.version = std::string(parts[0])};
  std::set<std::string_view> seen;
  if (parts.size() == 3) parsed.consented = TakeUnseenIds(parts[1], seen);

  const std::string_view last = parts.back();
  // "2~1.35~dv.9.35" gives 1 and 35 as consented and only 9 as disclosed. The `min` keeps `substr`
  // from throwing when the last part is shorter than the prefix.
  if (parts.size() == 3 || last.starts_with(kDisclosedPrefix))
    parsed.disclosedOnly = TakeUnseenIds(last.substr(std::min(last.size(), kDisclosedPrefix.size())), seen);
  return parsed;
}

}  // namespace morvane::sdk
