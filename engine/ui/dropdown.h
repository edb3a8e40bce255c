#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_text.h"

namespace morvane {

// A control that shows one of several texts and, when clicked, a list to choose another from.
class Dropdown final : public Control {
 public:
  void Describe(Fields& fields) override;

  const std::vector<std::string>& Options() const { return options; }
  // Keeps the index as far as it can, and raises nothing.
  void SetOptions(std::vector<std::string> texts);

  // The index of the chosen option. One that does not exist is taken as the nearest that does.
  int Value() const { return value; }
  // Raises `onValueChanged` if that is a change.
  void SetValue(int index);
  void SetValueSilently(int index);

  // The text that shows the chosen option.
  Ref<UiText> Caption() const { return caption; }

  void Open();
  void Close();
  bool IsOpen() const;

  UiEvent<> onOpened;
  UiEvent<int> onValueChanged;
  // Each option the player picks from the list, also the one already chosen.
  UiEvent<int> onItemPicked;

 private:
  void Awake() override { SetValueSilently(value); }
  void OnDisable() override;
  void OnClick() override { Open(); }

  void AddItem(int index);
  void PlaceFrame();

  std::vector<std::string> options;
  int value = 0;
  Ref<UiText> caption;
  // Off until it is opened. It holds the frame, which holds the scroll view.
  Ref<Canvas> list;
  Ref<RectTransform> frame;
  Ref<ScrollView> scrollView;
  // A `Toggle` with a `UiText` on it or below it.
  Template item;
  float maxListHeight = 420;
};

}  // namespace morvane
