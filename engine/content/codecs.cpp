/*
 * Reads configuration nodes into the engine's small value types. Types written as lists share
 * `ReadNumbers`, which checks the length before any element is used, so the codecs may index what
 * it returns. Bad input is reported through the node with the form that was expected. Parts that
 * may be left out are filled in by each codec in its own way.
 */
#include "engine/content/codecs.h"

#include <algorithm>
#include <iterator>

#include "engine/core/hex_color.h"

namespace morvane {
namespace {

std::vector<float> ReadNumbers(const Node& node, size_t fewest, size_t most, std::string_view form,
                               Reader& reader) {
  if (!node.IsList() || node.children.size() < fewest || node.children.size() > most)
    node.FailExpecting(form);
  std::vector<float> numbers;
  reader.Read(node, numbers);
  return numbers;
}

}  // namespace

int detail::ReadEnumerator(const Node& node, std::span<const std::string_view> names) {
  const std::optional<size_t> number = ParseNumber<size_t>(node.text);
  // Takes a number or a name. An unknown name gives the index past the end, which fails the test
  // below.
  const size_t value = number.value_or(std::ranges::find(names, node.text) - names.begin());
  // An empty name marks a gap in the enumeration: with names A, "", C, both "C" and "2" give 2,
  // but "1" is refused.
  if (value < names.size() && !names[value].empty()) return static_cast<int>(value);

  std::vector<std::string_view> choices;
  // The message lists the names without the gaps.
  std::ranges::remove_copy(names, std::back_inserter(choices), std::string_view());
  node.FailExpecting(fmt::format("one of {}", fmt::join(choices, ", ")));
}

void Codec<bool>::Read(const Node& node, bool& value, Reader&) {
  if (node.text != "true" && node.text != "false") node.FailExpecting("true or false");
  value = node.text == "true";
}

void Codec<Vec2>::Read(const Node& node, Vec2& value, Reader& reader) {
  const std::vector<float> numbers = ReadNumbers(node, 2, 2, "[x, y]", reader);
  value = {numbers[0], numbers[1]};
}

void Codec<Vec3>::Read(const Node& node, Vec3& value, Reader& reader) {
  const std::vector<float> numbers = ReadNumbers(node, 2, 3, "[x, y] or [x, y, z]", reader);
  // With two numbers z keeps the value it had, so a default set beforehand survives.
  value = {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : value.z};
}

void Codec<Color>::Read(const Node& node, Color& value, Reader& reader) {
  if (const std::optional<Color> color = ParseHexColor(node.text)) {
    value = *color;
    return;
  }
  const std::vector<float> numbers = ReadNumbers(node, 3, 4, "\"#RRGGBB\" or [r, g, b, a]", reader);
  // Without a fourth number the colour is opaque.
  value = {numbers[0], numbers[1], numbers[2], numbers.size() == 4 ? numbers[3] : 1};
}

void Codec<Curve>::Read(const Node& node, Curve& value, Reader& reader) {
  value.keys.clear();
  for (const Node& item : node.Items()) {
    std::vector<float> numbers = ReadNumbers(item, 2, 4, "[time, value, inTangent, outTangent]", reader);
    // Two numbers make a flat key, with both tangents 0. With three, the last serves as both: [1,
    // 5, 2] has tangents 2 and 2.
    if (numbers.size() == 2) numbers.push_back(0);
    // Times must rise strictly, so a repeated time is refused as well.
    if (!value.keys.empty() && numbers[0] <= value.keys.back().time)
      item.Fail("keys must be in order of time");
    value.keys.push_back({numbers[0], numbers[1], numbers[2], numbers.back()});
  }
}

void Codec<Easing>::Read(const Node& node, Easing& value, Reader& reader) {
  const auto readAs = [&](auto form) {
    // Reads into a fresh object and assigns it afterwards, so nothing of the previous easing mixes
    // with the new one.
    reader.Read(node, form);
    value = form;
  };
  // A list is taken as a curve's keys, anything else as an `Ease`.
  node.IsList() ? readAs(Curve()) : readAs(Ease());
}

}  // namespace morvane
