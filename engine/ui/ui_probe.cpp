/*
 * Walks the canvases in drawing order and keeps the elements of one type that overlap their clip
 * area and pass the caller's test. All three queries use that walk, so their results run from back
 * to front, and the search by name takes the last match.
 */
#include "engine/ui/ui_probe.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace morvane {
namespace {

template <class T, class Wanted>
std::vector<Ref<T>> InView(Wanted wanted) {
  std::vector<Ref<T>> found;
  for (const Canvas* canvas : Canvas::InDrawingOrder()) {
    canvas->Visit([&](UiElement& element, const UiState& state) {
      T* candidate = dynamic_cast<T*>(&element);
      if (candidate && state.clip.Overlaps(element.ScreenArea()) && wanted(*candidate, state)) {
        found.emplace_back(candidate);
      }
    });
  }
  return found;
}

}  // namespace

std::vector<Ref<Control>> PressableControls() {
  return InView<Control>([](const Control& control, const UiState&) { return control.CanBePressed(); });
}

Ref<Control> FindPressable(std::string_view name) {
  const std::string ending = fmt::format("/{}", name);
  const auto found = InView<Control>([&ending](const Control& control, const UiState&) {
    // The added slashes make a match begin at a whole part of the path: "Play" finds "Play" and
    // "Menu/Play", but not "Menu/AutoPlay".
    return ("/" + control.Self().Path()).ends_with(ending) && control.CanBePressed();
  });
  return found.empty() ? nullptr : found.back();
}

std::vector<Ref<UiText>> ShownTexts() {
  return InView<UiText>([](const UiText& text, const UiState& state) {
    return text.VisibleCharacters() > 0 && text.GetColor().a * state.tint.a > 0;
  });
}

}  // namespace morvane
