/*
 * Supplies and switches the parts of a view: the content root and the two blockers. Each command
 * goes through EnsureSetUp before it reaches View, so what SetUp supplies exists by then. Create
 * makes a missing blocker and hands it to Arrange, which places it among its siblings and switches
 * it off. Awake lets a blocker with a view of its own be run by that view.
 */
#include "sdk/foundation/views/base_view.h"

#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "sdk/foundation/views/view_extensions.h"

namespace morvane::sdk {

void BaseView::Describe(Fields& fields) {
  View::Describe(fields);
  fields.Optional("ContentRoot", contentRoot);
  fields.Optional(backgroundBlocker.fieldName, backgroundBlocker.object);
  fields.Optional(foregroundBlocker.fieldName, foregroundBlocker.object);
}

void BaseView::Awake() {
  // Set-up comes first because it may create the blockers that are adopted next.
  EnsureSetUp();
  foregroundBlocker.AdoptView();
  backgroundBlocker.AdoptView();
}

// A view that has never been switched on has not woken, and still takes commands.
void BaseView::Open() {
  EnsureSetUp();
  View::Open();
}

void BaseView::Close() {
  EnsureSetUp();
  View::Close();
}

void BaseView::ResetView() {
  EnsureSetUp();
  View::ResetView();
}

void BaseView::EnsureSetUp() {
  // The flag is set before the call, so a command used inside SetUp comes back here without
  // running it twice.
  if (!std::exchange(isSetUp, true)) SetUp();
}

void BaseView::SetContentEnabled(bool enabled) {
  if (contentRoot) contentRoot->SetActive(enabled);
}

void BaseView::ValidateContentRoot() {
  if (contentRoot) return;
  contentRoot = FindOrCreateChild("Root");
  contentRoot->SetLocalPosition(Vec3(0));
  contentRoot->SetLocalScale(Vec3(1));
}

void BaseView::CreateBgLock() {
  Create(backgroundBlocker);
}

void BaseView::CreateInputLock() {
  Create(foregroundBlocker);
}

void BaseView::ValidateBackgroundLock() {
  Arrange(backgroundBlocker);
}

void BaseView::ValidateForegroundLock() {
  Arrange(foregroundBlocker);
}

Ref<SceneObject> BaseView::FindOrCreateChild(const std::string& name) {
  if (const Ref<SceneObject> found = ViewExtensions::FindInChildren(*this, name)) return found;
  const Ref<SceneObject> created = SceneObject::Create(name, &Self());
  created->Add<RectTransform>();
  return created;
}

bool BaseView::CanHave(const Overlay& overlay) const {
  if (Self().Get<RectTransform>()) return true;
  if (!overlay.object) Log::Warn("{} is ineffective in non canvas objects.", overlay.fieldName);
  return false;
}

void BaseView::Create(Overlay& overlay) {
  if (!CanHave(overlay) || overlay.object) return;
  overlay.object = FindOrCreateChild(overlay.childName);
  // Arrange dereferences the image, so a child that was found without one gets it here.
  if (!overlay.object->Get<UiImage>()) overlay.object->Add<UiImage>();
  Arrange(overlay);
}

void BaseView::Arrange(const Overlay& overlay) {
  if (!CanHave(overlay) || !overlay.object) return;
  ViewExtensions::SetOverlayFillPanel(*overlay.object->Get<UiImage>());
  // Later siblings are drawn in front: with three children the front blocker gets index 2 and the
  // back one 0.
  overlay.object->SetSiblingIndex(overlay.inFront ? overlay.object->Parent()->ChildCount() - 1 : 0);
  overlay.object->SetActive(false);
}

void BaseView::Overlay::Set(bool on) const {
  if (view) return on ? view->Open() : view->Close();
  if (object) object->SetActive(on);
}

void BaseView::Overlay::AdoptView() {
  view = object ? object->Get<View>() : nullptr;
  if (!view) return;
  // The view now does the showing and hiding, so its object stays on, and the image on it must not
  // take touches meanwhile.
  object->SetActive(true);
  if (const Ref<UiImage> image = object->Get<UiImage>()) image->blocksTouches = false;
}

}  // namespace morvane::sdk
