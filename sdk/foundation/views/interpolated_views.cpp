/*
 * Passes the value that LerpView works out on to the content root, as the alpha of its tinted
 * components or as its scale.
 */
#include "sdk/foundation/views/interpolated_views.h"

namespace morvane::sdk {

void LerpFadeView::Validate() {
  LerpView::Validate();
  if (colorComponents.empty())
    throw std::invalid_argument("There is no suitable component with color element.");
}

void LerpFadeView::SetUp() {
  if (!contentRoot) contentRoot = &Self();
  // Validate rejects an empty list, so SetUp has to run before it.
  colorComponents = contentRoot->GetAll<ITinted>();
}

void LerpFadeView::Show(float value) {
  for (const Ref<ITinted>& component : colorComponents) {
    if (component) component->SetAlpha(value);
  }
}

void LerpScaleView::Show(float value) {
  if (contentRoot) contentRoot->SetLocalScale(Vec3(value));
}

}  // namespace morvane::sdk
