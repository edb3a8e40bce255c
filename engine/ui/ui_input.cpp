/*
 * Leads one finger at a time through a press or a scroll. `HitAt` finds the frontmost element that
 * catches a point, and `FindUpward` climbs from there to the one that takes presses or can scroll.
 * Finger down chooses both, a long enough move hands the finger from the pressed element to the
 * scroll view, and finger up ends the press. `workingFinger` ties the three together, and other
 * fingers are ignored meanwhile.
 */
#include "engine/ui/ui_input.h"

#include "engine/graphics/screen.h"
#include "engine/input/touch.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"

namespace morvane {
namespace {

// In canvas units.
constexpr float kScrollThreshold = 12;

const PerRun<UiInput> instance;

struct Hit {
  Ref<UiElement> element;
  bool interactable = false;
};

Hit HitAt(Vec2 position) {
  const std::vector<Canvas*> canvases = Canvas::InDrawingOrder();
  Hit hit;
  // Goes backward, from the canvas drawn last, and stops at the first with a hit. Within a canvas
  // a later catcher replaces an earlier one.
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend() && !hit.element; ++canvas) {
    (*canvas)->Visit([&](UiElement& element, const UiState& state) {
      if (!state.catchesTouches || !state.clip.Contains(position)) return;
      if (element.Catches(element.ScreenToLocal(position))) hit = {&element, state.interactable};
    });
  }
  return hit;
}

// The first live `T` that is wanted, from the object that was hit up to its canvas.
template <class T, class Wanted>
Ref<T> FindUpward(const Hit& hit, Wanted wanted) {
  // An element that is not interactable still stops the touch: nothing behind it is tried.
  if (!hit.interactable) return nullptr;
  for (Ref<SceneObject> object = &hit.element->Self(); object; object = object->Parent()) {
    for (const Ref<T>& candidate : object->GetAll<T>()) {
      if (candidate->Live() && std::invoke(wanted, *candidate)) return candidate;
    }
    // Comes after the search, so components on the canvas's own object are found too.
    if (object->Get<Canvas>()) break;
  }
  return nullptr;
}

}  // namespace

void UiInput::Listen() {
  // Only the access matters: the constructor does the subscribing.
  static_cast<void>(*instance);
}

Ref<UiElement> UiInput::ElementAt(Vec2 position) {
  return HitAt(position).element;
}

Ref<UiElement> UiInput::PressTargetAt(Vec2 position) {
  return FindUpward<UiElement>(HitAt(position), &UiElement::TakesPresses);
}

Ref<ScrollView> UiInput::ScrollViewAt(Vec2 position) {
  return FindUpward<ScrollView>(HitAt(position), &ScrollView::CanScroll);
}

UiInput::UiInput() {
  Touch::SetUiTest([](Vec2 position) { return static_cast<bool>(ElementAt(position)); });
  Touch::OnFingerDown.Add(this, &UiInput::OnFingerDown);
  Touch::OnFingerUpdate.Add(this, &UiInput::OnFingerUpdate);
  Touch::OnFingerUp.Add(this, &UiInput::OnFingerUp);
}

void UiInput::OnFingerDown(const Finger& finger) {
  if (workingFinger || !finger.isOverUi) return;
  pressed = PressTargetAt(finger.screenPosition);
  waitingScrollView = ScrollViewAt(finger.screenPosition);
  if (!pressed && !waitingScrollView) return;

  workingFinger = finger.id;
  if (waitingScrollView && waitingScrollView->IsFlung()) {
    // A finger on a view in full flight takes hold of it at once. The press has not begun yet, so
    // it is dropped here, before `BeginScrolling` could end it.
    pressed = nullptr;
    return BeginScrolling(finger.screenPosition);
  }
  if (waitingScrollView) waitingScrollView->StopMovement();
  if (pressed) pressed->OnPressBegan(finger.screenPosition);
}

void UiInput::OnFingerUpdate(const Finger& finger) {
  if (workingFinger != finger.id) return;
  const float travelled = glm::distance(finger.screenPosition, finger.startScreenPosition);
  // Converts the threshold to pixels: on a screen with twice as many pixels as the canvas has
  // units in height, 12 becomes 24.
  if (waitingScrollView && travelled > kScrollThreshold * Screen::Size().y / Canvas::kScreenHeight) {
    // Starts from where the finger came down, so the view also gets the distance travelled so far,
    // with the move reported below.
    BeginScrolling(finger.startScreenPosition);
  }
  if (pressed && !pressed->Live()) pressed = nullptr;
  if (pressed) pressed->OnPressMoved(finger.screenPosition, PressTargetAt(finger.screenPosition) == pressed);
}

void UiInput::OnFingerUp(const Finger& finger) {
  if (workingFinger != finger.id) return;
  // All state is cleared before the element is told, so whatever the release sets off finds no
  // press under way.
  workingFinger.reset();
  waitingScrollView = nullptr;
  if (const Ref<UiElement> released = std::exchange(pressed, nullptr)) {
    released->OnPressEnded(finger.screenPosition,
                           !finger.cancelled && PressTargetAt(finger.screenPosition) == released);
  }
}

void UiInput::BeginScrolling(Vec2 position) {
  // Calls the press off: with `over` false, the element learns that this was no release on it.
  if (pressed) pressed->OnPressEnded(position, false);
  // The view now is the pressed element and no longer waits, so a finger starts scrolling only
  // once.
  pressed = std::exchange(waitingScrollView, nullptr);
  if (pressed) pressed->OnPressBegan(position);
}

}  // namespace morvane
