/*
 * Converts markdown to rich text for the UiText beside it and passes the addresses of tapped links
 * to the device.
 */
#include "engine/ui/markdown_text.h"

#include "engine/content/fields.h"
#include "engine/io/device.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/markdown.h"
#include "engine/ui/ui_text.h"

namespace morvane {

void MarkdownText::Describe(Fields& fields) {
  fields.Optional("source", source);
  fields.Optional("linkColor", linkColor);
}

void MarkdownText::Validate() {
  // The other methods use the UiText without checking for it and rely on this.
  if (!Self().Get<UiText>()) throw std::invalid_argument("needs a UiText on the same object");
}

void MarkdownText::SetSource(std::string markdown) {
  source = std::move(markdown);
  Self().Get<UiText>()->SetText(MarkdownToRichText(source, linkColor));
}

void MarkdownText::Awake() {
  Self().Get<UiText>()->onLinkClicked.Add(this, [](const std::string& address) { Device::OpenUrl(address); });
  // Text read from content is converted here, as reading it only fills the field.
  SetSource(source);
}

}  // namespace morvane
