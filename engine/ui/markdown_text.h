#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace morvane {

// Shows markdown in the `UiText` of its object. A tap on a link opens its address.
class MarkdownText final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;

  const std::string& Source() const { return source; }
  void SetSource(std::string markdown);

 private:
  void Awake() override;

  std::string source;
  Color linkColor = Color::Hex(0x1E8C92);
};

}  // namespace morvane
