#pragma once

#include <string>

#include "engine/ui/ui_text.h"

namespace morvane {

// Reveals the `UiText` of its object one character at a time, in game time. It stops without a word when
// someone else changes the text.
class Typewriter final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;

  Ref<UiText> Text() const;
  void ShowText(std::string text);
  // Shows the rest at once. If it was typing, that counts as having finished.
  void SkipToEnd();
  bool IsTyping() const { return typing; }

  float secondsPerCharacter = 0.03f;
  UiEvent<> onTextShown;

 private:
  void Update() override;

  std::string typed;
  bool typing = false;
  float sinceLastCharacter = 0;
};

}  // namespace morvane
