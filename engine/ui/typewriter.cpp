/*
 * Types out a text by raising the number of visible characters from frame to frame. `ShowText`
 * sets the whole text and hides it, `Update` turns elapsed time into characters, and `SkipToEnd`
 * finishes, whether called from outside or by `Update`.
 */
#include "engine/ui/typewriter.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace morvane {

void Typewriter::Describe(Fields& fields) {
  fields.Optional("secondsPerCharacter", secondsPerCharacter);
  fields.Optional("onTextShown", onTextShown);
  fields.Method("ShowText", this, &Typewriter::ShowText);
  fields.Method("SkipToEnd", this, &Typewriter::SkipToEnd);
}

void Typewriter::Validate() {
  if (!Text()) throw std::invalid_argument("needs a UiText on the same object");
}

Ref<UiText> Typewriter::Text() const {
  return Self().Get<UiText>();
}

void Typewriter::ShowText(std::string text) {
  typed = std::move(text);
  typing = true;
  sinceLastCharacter = 0;
  Text()->SetText(typed);
  Text()->SetVisibleCharacters(0);
}

void Typewriter::SkipToEnd() {
  Text()->SetVisibleCharacters(UiText::kAllCharacters);
  // The flag is cleared before the event, so a listener can start the next text with `ShowText`,
  // and a second call raises nothing.
  if (std::exchange(typing, false)) onTextShown.Raise();
}

void Typewriter::Update() {
  typing = typing && Text()->GetText() == typed;
  if (!typing) return;

  UiText& text = *Text();
  size_t visible = text.VisibleCharacters();
  sinceLastCharacter += Time::Delta();
  // Time left over is kept for the next frame: 0.1 seconds at 0.03 each show three characters and
  // keep 0.01.
  for (; visible < text.CharacterCount() && sinceLastCharacter >= secondsPerCharacter; ++visible) {
    sinceLastCharacter -= secondsPerCharacter;
  }
  text.SetVisibleCharacters(visible);
  if (visible == text.CharacterCount()) SkipToEnd();
}

}  // namespace morvane
