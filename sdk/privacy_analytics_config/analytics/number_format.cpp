/*
 * Writes the digits of numbers in event names and reads their format from content.
 */
#include "sdk/privacy_analytics_config/analytics/number_format.h"

#include <fmt/format.h>

#include "engine/core/text.h"

namespace morvane {

// The count is a minimum: with 3, 7 gives "007" and 1234 stays whole. Format adds the sign outside
// it, so -7 gives "-007".
std::string sdk::NumberFormat::Digits(uint64_t magnitude) const {
  return fmt::format("{:0{}}", magnitude, fewestDigits);
}

void Codec<sdk::NumberFormat>::Read(const Node& node, sdk::NumberFormat& format, Reader&) {
  const std::string_view text = node.Text();
  // Also true of the empty text, which gives 0; "000" gives 3. Past this point the text has a
  // first character to read.
  if (text.find_first_not_of('0') == std::string_view::npos) {
    format.fewestDigits = static_cast<int>(text.size());
    return;
  }
  // "D" alone counts as 0, and "D3" gives 3.
  const std::optional<uint8_t> count = text.size() == 1 ? 0 : ParseNumber<uint8_t>(text.substr(1));
  if ((text.front() != 'D' && text.front() != 'd') || !count) node.FailExpecting(R"("", "D3" or "000")");
  format.fewestDigits = *count;
}

}  // namespace morvane
