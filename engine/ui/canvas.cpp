/*
 * Walks the hierarchy below a canvas and hands each element to a visitor with the state gathered
 * on the way down. Drawing and the preloading of what is shown both use this walk. While enabled,
 * a canvas is on the roster from which the drawing order is sorted, and one that covers the screen
 * refits its place, scale and size at each layout and screen change.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/core/frame.h"
#include "engine/graphics/screen.h"
#include "engine/scene/roster.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_input.h"

namespace morvane {
namespace {

const PerRun<int> canvasesShown;

// The state is copied for each object, so what its elements change reaches its children but not
// its siblings.
void VisitObject(const SceneObject& object, UiState state, const Canvas::Visitor& visit) {
  std::vector<Ref<UiElement>> elements = object.GetAll<UiElement>();
  std::erase_if(elements, [](const Ref<UiElement>& element) { return !element->Live(); });
  // Every element affects the state before any is visited, so a group that comes after a graphic
  // on the same object still fades it.
  for (const Ref<UiElement>& element : elements) element->Affect(state);
  if (std::ranges::any_of(elements,
                          [&state](const Ref<UiElement>& element) { return element->HidesAll(state); }))
    return;
  for (const Ref<UiElement>& element : elements) visit(*element, state);

  for (int i = 0; i < object.ChildCount(); ++i) {
    const SceneObject& child = *object.Child(i);
    const bool hasExtent = child.LocalScale().x != 0 && child.LocalScale().y != 0;
    // Tested on the child, since the object where the walk starts has a canvas itself.
    if (child.ActiveSelf() && hasExtent && !child.Get<Canvas>()) VisitObject(child, state, visit);
  }
}

}  // namespace

std::vector<Canvas*> Canvas::InDrawingOrder() {
  std::vector<Canvas*> canvases = Roster<Canvas>::All();
  std::ranges::stable_sort(canvases, {}, [](const Canvas* canvas) {
    const SortKey key = canvas->Key();
    // A larger z lies further back, hence the minus. Equal keys keep the roster's order.
    return std::make_tuple(key.pass, key.order, -key.z);
  });
  return canvases;
}

void Canvas::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Optional("coversScreen", coversScreen);
}

void Canvas::Draw(DrawList& list) {
  Visit([&list](UiElement& element, const UiState& state) { element.Draw(list, state); });
}

SortKey Canvas::Key() const {
  if (!coversScreen) return Renderer::Key();
  // Canvases shown first and second get z -1 and -2, so the second sorts later and lands in front.
  return {pass, order, -static_cast<float>(shownAs)};
}

void Canvas::Preload() const {
  for (const Ref<Graphic>& graphic : Self().GetAllInChildren<Graphic>(Search::All)) graphic->Preload();
}

void Canvas::PreloadShown() const {
  Visit([](const UiElement& element, const UiState&) {
    if (const auto* graphic = dynamic_cast<const Graphic*>(&element)) graphic->Preload();
  });
}

void Canvas::Visit(const Visitor& visit) const {
  VisitObject(Self(), {.worldToScreen = View::Current().WorldToScreenMatrix(), .clip = Screen::Bounds()},
              visit);
}

void Canvas::Awake() {
  UiInput::Listen();
  // `CoverScreen` dereferences it without a check.
  if (!Self().Get<RectTransform>()) Self().Add<RectTransform>();
}

void Canvas::OnEnable() {
  Roster<Canvas>::Join(*this);
  // Counted anew each time, so switching a canvas off and on brings it in front of others with its
  // order.
  shownAs = ++*canvasesShown;
  Screen::Changed.Add(this, &Canvas::CoverScreen);
  Frame::Layout.Add(this, &Canvas::CoverScreen);
  CoverScreen();
}

void Canvas::OnDisable() {
  Roster<Canvas>::Leave(*this);
  Screen::Changed.RemoveAll(this);
  Frame::Layout.RemoveAll(this);
}

void Canvas::CoverScreen() {
  if (!coversScreen) return;
  const View view = View::Current();
  const Ref<SceneObject> parent = Self().Parent();
  const Vec3 inherited = parent ? parent->WorldScale() : Vec3(1);
  // The scale below is divided by this one.
  if (glm::any(glm::equal(inherited, Vec3(0)))) return;

  // With an orthographic size of 5, 10 world units hold 1000 canvas units: a scale of 0.01, or
  // 0.005 under a parent scaled by 2.
  Self().SetLocalScale(2 * view.orthographicSize / kScreenHeight / inherited);
  Self().SetPosition(Vec3(view.center, Self().Position().z));
  // The height is fixed and the width follows the screen's shape: 1920 by 1080 gives about 1778 by
  // 1000.
  Self().Get<RectTransform>()->Detach({kScreenHeight * Screen::Size().x / Screen::Size().y, kScreenHeight});
}

}  // namespace morvane
