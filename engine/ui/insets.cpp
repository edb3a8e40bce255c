/*
 * Reads edge distances from content by bringing each accepted form to four numbers.
 */
#include "engine/ui/insets.h"

#include "engine/content/codecs.h"

namespace morvane {

void Codec<Insets>::Read(const Node& node, Insets& value, Reader& reader) {
  std::vector<float> numbers(2);
  if (node.IsScalar()) {
    reader.Read(node, numbers[0]);
    numbers[1] = numbers[0];
  } else {
    reader.Read(node, numbers);
  }
  // [10, 20] becomes [10, 20, 10, 20]: 10 at left and right, 20 at top and bottom.
  if (numbers.size() == 2) numbers = {numbers[0], numbers[1], numbers[0], numbers[1]};
  if (numbers.size() != 4)
    node.FailExpecting("a number, [horizontal, vertical] or [left, top, right, bottom]");
  value = {.bottomLeft = {numbers[0], numbers[3]}, .topRight = {numbers[2], numbers[1]}};
}

}  // namespace morvane
