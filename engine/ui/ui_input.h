#pragma once

#include <optional>

#include "engine/input/finger.h"
#include "engine/ui/ui_element.h"

namespace morvane {

class ScrollView;

// Takes fingers to the elements under them, and tells `Touch` where the UI is. One finger at a time works the
// UI, so two buttons are never clicked together. Positions are in screen pixels.
class UiInput final : public Object {
 public:
  // Makes sure that the run has one. Every canvas calls it.
  static void Listen();

  // The frontmost element that catches a touch there.
  static Ref<UiElement> ElementAt(Vec2 position);
  // The element that a touch there would press, and the view that it would scroll.
  static Ref<UiElement> PressTargetAt(Vec2 position);
  static Ref<ScrollView> ScrollViewAt(Vec2 position);

  UiInput();

 private:
  void OnFingerDown(const Finger& finger);
  void OnFingerUpdate(const Finger& finger);
  void OnFingerUp(const Finger& finger);
  void BeginScrolling(Vec2 position);

  std::optional<FingerId> workingFinger;
  Ref<UiElement> pressed;
  // Takes the finger over once that has moved far enough.
  Ref<ScrollView> waitingScrollView;
};

}  // namespace morvane
