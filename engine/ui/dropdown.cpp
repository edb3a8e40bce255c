/*
 * Keeps a chosen option shown in a caption and offers the others in a list that opens over the
 * canvas. Opening builds one item per option, fits the frame into the safe area and then scrolls
 * to the chosen item. A pick closes the list before it reports anything. Whether the list's object
 * is active is the open state itself, so there is no separate flag to keep in step.
 */
#include "engine/ui/dropdown.h"

#include "engine/content/fields.h"
#include "engine/graphics/screen.h"
#include "engine/ui/toggle.h"

namespace morvane {

void Dropdown::Describe(Fields& fields) {
  Control::Describe(fields);
  fields.Optional("options", options);
  fields.Optional("value", value);
  fields.Required("caption", caption);
  fields.Required("list", list);
  fields.Required("frame", frame);
  fields.Required("scrollView", scrollView);
  fields.Required("item", item);
  fields.Optional("maxListHeight", maxListHeight);
  fields.Optional("onOpened", onOpened);
  fields.Optional("onValueChanged", onValueChanged);
  fields.Method("Close", this, &Dropdown::Close);
}

void Dropdown::SetOptions(std::vector<std::string> texts) {
  Close();
  options = std::move(texts);
  SetValueSilently(value);
}

void Dropdown::SetValue(int index) {
  const int before = value;
  SetValueSilently(index);
  // Compared after clamping, so an index past the end raises nothing if the last option was
  // already chosen.
  if (value != before) onValueChanged.Raise(value);
}

void Dropdown::SetValueSilently(int index) {
  // With no options the upper bound would be -1; the inner maximum lifts it to 0, so the value
  // becomes 0 and the caption empty.
  value = std::clamp(index, 0, std::max(0, static_cast<int>(options.size()) - 1));
  caption->SetText(options.empty() ? "" : options[value]);
}

void Dropdown::Open() {
  if (IsOpen() || options.empty() || !Live()) return;
  list->order = Self().GetInParents<Canvas>()->order + 1;
  list->Self().SetActive(true);
  for (int index = 0; index < static_cast<int>(options.size()); ++index) AddItem(index);
  // The items must exist by now, because the frame's height comes from the content's. Centring
  // comes last, as it depends on the final height of the view.
  PlaceFrame();
  const SceneObject& items = scrollView->Content()->Self();
  // The new items are the last children, so counting from the end skips whatever still stands
  // before them: with 5 children, 3 options and value 1, this is child 3.
  scrollView->CenterOn(*items.Child(items.ChildCount() - static_cast<int>(options.size()) + value));
  onOpened.Raise();
}

void Dropdown::Close() {
  list->Self().SetActive(false);
  for (const Ref<SceneObject>& old : scrollView->Content()->Self().Children()) old->Destroy();
}

bool Dropdown::IsOpen() const {
  return list->Self().ActiveSelf();
}

void Dropdown::OnDisable() {
  Control::OnDisable();
  if (!Doomed()) Close();
}

void Dropdown::AddItem(int index) {
  const Ref<SceneObject> object = item.Instantiate(&scrollView->Content()->Self());
  object->SetName(options[index]);
  object->GetInChildren<UiText>()->SetText(options[index]);
  const Ref<Toggle> toggle = object->Get<Toggle>();
  toggle->SetOnSilently(index == value);
  // The toggle's new state is ignored, so a tap on the option already chosen, which may switch its
  // toggle off, still counts as a pick.
  toggle->onValueChanged.Add(this, [this, index](bool) {
    Close();
    SetValue(index);
    onItemPicked.Raise(index);
  });
}

// Below the control if there is room, and otherwise on the side that has more.
void Dropdown::PlaceFrame() {
  const auto onList = [this](Rect pixels) {
    const float unitsPerPixel = Canvas::kScreenHeight / Screen::Size().y;
    const Vec2 origin = View::Current().WorldToScreen(Vec2(list->Self().Position()));
    return Rect{(pixels.min - origin) * unitsPerPixel, (pixels.max - origin) * unitsPerPixel};
  };
  const Rect control = onList(ScreenArea());
  const Rect safe = onList(Screen::SafeArea());
  const float roomBelow = control.min.y - safe.min.y;
  const float roomAbove = safe.max.y - control.max.y;

  frame->SetSizeDelta({control.Width(), maxListHeight});
  // Measured at full height, this is what the frame needs around the scroll view: 420 with a view
  // of 400 gives 20, so content of 300 wants 320.
  const float border = maxListHeight - scrollView->Area().Height();
  const float wanted = std::min(maxListHeight, scrollView->Content()->Size().y + border);
  // Wanting 320 with 200 below and 500 above, it goes above at 320. With 250 below and 100 above
  // it goes below, cut to 250.
  const bool below = roomBelow >= std::min(wanted, roomAbove);
  const float height = std::min(wanted, below ? roomBelow : roomAbove);
  frame->SetLength(1, height);
  frame->SetAnchoredPosition(
      {control.Center().x, below ? control.min.y - height / 2 : control.max.y + height / 2});
}

}  // namespace morvane
