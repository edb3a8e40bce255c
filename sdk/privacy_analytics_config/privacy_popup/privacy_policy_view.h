#pragma once

#include <string>

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace morvane {
class Animator;
class Button;
class MarkdownText;
class UiText;
}  // namespace morvane

namespace morvane::sdk {

// The popup that shows the privacy policy or the terms. It owns the back key while it is open, and its
// animator calls `OnClosed` at the end of the state that the trigger "close" leads to.
class PrivacyPolicyView final : public Component {
 public:
  static inline StaticEvent<> OnClosing;

  void Describe(Fields& fields) override;

  const std::string& Title() const;
  void SetTitle(std::string value);

  // Markdown.
  const std::string& Text() const;
  void SetText(std::string value);

  void Close();

 private:
  void Awake() override;
  void OnBackKey(const std::string& activeUi);
  void OnClosed();

  Ref<UiText> title;
  Ref<MarkdownText> markdownRenderer;
  Ref<Button> closeButton;
  Ref<Animator> animator;
  Curve scaleAnimCurve;
  bool closing = false;
};

}  // namespace morvane::sdk
