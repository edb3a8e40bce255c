/*
 * Follows a press on a control and gives it the look of being pushed in. The press callbacks set
 * only whether it is held; its depth is worked out from the time of the last change whenever it is
 * asked for, so nothing has to be updated each frame. `Affect` puts that depth into the state, and
 * so into all that lies below the control.
 */
#include "engine/ui/control.h"

#include <glm/gtc/matrix_transform.hpp>

#include <array>

#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_input.h"

namespace morvane {
namespace {

constexpr float kSecondsToSink = 0.05f;
constexpr float kSecondsToRise = 0.12f;
// Where to look for a free spot, in shares of the control, the middle first.
constexpr std::array kSpotShares = {0.5f, 0.25f, 0.75f, 0.05f, 0.95f};

}  // namespace

void Control::Describe(Fields& fields) {
  fields.Optional("interactable", interactable);
  fields.Optional("pressedScale", pressedScale);
  fields.Optional("pressedTint", pressedTint);
  fields.Optional("disabledTint", disabledTint);
  fields.Method("SetInteractable", this, &Control::SetInteractable);
}

Rect Control::Area() const {
  const Ref<UiImage> face = Self().Get<UiImage>();
  return PictureArea(Self(), face ? face->image : Image());
}

std::optional<Vec2> Control::PressPoint() const {
  if (!Live() || !interactable) return std::nullopt;
  const Rect area = ScreenArea();
  if (!area.Overlaps(Screen::Bounds())) return std::nullopt;
  for (const float y : kSpotShares) {
    for (const float x : kSpotShares) {
      const Vec2 spot = area.min + area.Size() * Vec2(x, y);
      // A spot counts only if a press there would reach this very control, so one that is covered
      // at all 25 spots has no press point.
      if (UiInput::PressTargetAt(spot) == this) return spot;
    }
  }
  return std::nullopt;
}

void Control::OnDisable() {
  held = false;
  // Without this it would come back still sunk when enabled again.
  depthAtChange = 0;
}

float Control::Depth() const {
  return DepthAt(Time::UnscaledNow());
}

float Control::DepthAt(double unscaledTime) const {
  const auto since = static_cast<float>(unscaledTime - changedAt);
  // 0 is at rest and 1 fully sunk. Held for 0.025 seconds it is at 0.5; let go there, it is back
  // at 0 after 0.06 more.
  return std::clamp(depthAtChange + since / (held ? kSecondsToSink : -kSecondsToRise), 0.0f, 1.0f);
}

// The frame in which the finger comes or goes already moves the look the new way, from the frame before.
void Control::SetHeld(bool value) {
  if (value == held) return;
  const double frameBefore = Time::UnscaledNow() - Time::UnscaledDelta();
  // Must come before the two lines below, as `DepthAt` reads both fields. A release halfway thus
  // rises from there without a jump.
  depthAtChange = DepthAt(frameBefore);
  changedAt = frameBefore;
  held = value;
}

void Control::Affect(UiState& state) const {
  if (!interactable) state.tint = state.tint * disabledTint;
  const float depth = Depth();
  if (depth == 0) return;
  const Vec3 middle = Self().ToWorld(Vec3(Area().Center(), 0));
  const Mat4 sunk =
      glm::scale(glm::translate(state.worldToScreen, middle), Vec3(Lerp(1.0f, pressedScale, depth)));
  // Together with the first translation this scales about the middle instead of the world's
  // origin.
  state.worldToScreen = glm::translate(sunk, -middle);
  state.tint = state.tint * Lerp(kWhite, pressedTint, depth);
}

void Control::OnPressBegan(Vec2 /*position*/) {
  SetHeld(interactable);
}

void Control::OnPressMoved(Vec2 /*position*/, bool over) {
  // Sliding off lets the control rise, and sliding back on sinks it again.
  SetHeld(over && interactable);
}

void Control::OnPressEnded(Vec2 /*position*/, bool over) {
  SetHeld(false);
  // Comes last, so the handler finds the control already let go. A control disabled during the
  // press does not click.
  if (over && interactable) OnClick();
}

}  // namespace morvane
