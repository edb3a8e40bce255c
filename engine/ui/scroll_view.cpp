/*
 * Moves a content object within the view by finger, wheel or leftover speed. These all go through
 * MoveContent, which keeps the content in bounds and returns the distance really moved. A press
 * records the finger and its moves build up a smoothed velocity, which LateUpdate lets die away
 * after the release. LateUpdate then places the thumb and raises the change event at most once,
 * whatever moved the content since the last one.
 */
#include "engine/ui/scroll_view.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_input.h"

namespace morvane {
namespace {

// Speeds are in canvas units a second. A rate is how fast something dies away: by e in 1 / rate seconds.
constexpr float kRestingSpeed = 8;
constexpr float kFlungSpeed = 200;
constexpr float kGlideRate = 2.5f;
constexpr float kSpeedMemoryRate = 25;
constexpr float kWheelRate = 20;
constexpr float kUnitsPerNotch = 110;
// A distance too small to see, in canvas units.
constexpr float kNegligible = 0.02f;
constexpr float kShortestThumb = 0.1f;

// The share of something that dies away in this frame.
float Decay(float rate) {
  // The exponential makes the result independent of the frame rate: two frames of half the length
  // leave as much as one whole frame.
  return 1 - std::exp(-rate * Time::UnscaledDelta());
}

}  // namespace

void ScrollView::Describe(Fields& fields) {
  // ContentArea takes the content's local position as a place in the view's own coordinates, which
  // holds only for a direct child.
  fields.Required("content", content).Check([this] {
    return content->Self().Parent() == &Self() ? "" : "must be a child of the scroll view";
  });
  fields.Optional("horizontal", horizontal);
  fields.Optional("vertical", vertical);
  fields.Optional("thumb", thumb);
  fields.Optional("onValueChanged", onValueChanged);
}

Vec2 ScrollView::NormalizedPosition() const {
  const Vec2 slack = Slack();
  const Vec2 travelled = Area().min - ContentArea().min;
  // With a view 400 high and content 1000 high the slack is 600, and y runs from 1 at the top to 0
  // at the bottom. An axis without slack reads as its start: left is 0, top is 1.
  return {slack.x > 0 ? travelled.x / slack.x : 0, slack.y > 0 ? travelled.y / slack.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  StopMovement();
  // Content moves against the position: going from 1 to 0.5 with a slack of 600 lifts it by 300.
  MoveContent((NormalizedPosition() - position) * Slack());
}

void ScrollView::CenterOn(const SceneObject& object) {
  StopMovement();
  // The limits of MoveContent still apply, so an object near an end stops short of the centre.
  MoveContent(Area().Center() - Vec2(Self().ToLocal(object.Position())));
}

bool ScrollView::IsFlung() const {
  return glm::length(velocity) > kFlungSpeed;
}

void ScrollView::LateUpdate() {
  FollowWheel();
  if (!finger) Glide();
  PlaceThumb();

  const Vec2 position = NormalizedPosition();
  if (std::exchange(reportedPosition, position) != position) onValueChanged.Raise(position);
}

void ScrollView::OnDisable() {
  finger.reset();
  velocity = wheelDistance = {};
}

void ScrollView::OnPressBegan(Vec2 position) {
  finger = ScreenToLocal(position);
  // Touching the view stops a fling at once.
  velocity = wheelDistance = {};
}

void ScrollView::OnPressMoved(Vec2 position, bool /*over*/) {
  if (!finger) return;
  const Vec2 point = ScreenToLocal(position);
  // Speed comes from what the content moved and not from the finger, so pushing against an end
  // builds up none.
  const Vec2 moved = MoveContent(point - *finger);
  finger = point;
  // A frame without duration would divide by zero.
  if (Time::UnscaledDelta() > 0)
    velocity = Lerp(velocity, moved / Time::UnscaledDelta(), Decay(kSpeedMemoryRate));
}

void ScrollView::OnPressEnded(Vec2 /*position*/, bool /*over*/) {
  finger.reset();
}

Rect ScrollView::ContentArea() const {
  const Vec2 position(content->Self().LocalPosition());
  const Vec2 scale(content->Self().LocalScale());
  return {position + content->Area().min * scale, position + content->Area().max * scale};
}

Vec2 ScrollView::Slack() const {
  const Vec2 excess = content->Size() * Vec2(content->Self().LocalScale()) - Area().Size();
  return {horizontal && excess.x > kNegligible ? excess.x : 0,
          vertical && excess.y > kNegligible ? excess.y : 0};
}

Vec2 ScrollView::MoveContent(Vec2 distance) {
  const Rect view = Area();
  const Rect placed = ContentArea();
  const Vec2 toTopLeft(view.min.x - placed.min.x, view.max.y - placed.max.y);
  // Allowed is whatever lies between the top left and bottom right ends. Scrolled down by 100 with
  // a slack of 600, the content may go 100 down or 500 up. If it is out of bounds, the range
  // excludes 0, so even a distance of 0 brings it back.
  const Vec2 allowed = glm::clamp(distance, toTopLeft - Vec2(Slack().x, 0), toTopLeft + Vec2(0, Slack().y));
  // A direction that is switched off does not move at all, not even to correct its bounds.
  const Vec2 moved = allowed * Vec2(horizontal, vertical);
  if (glm::length(moved) < kNegligible) return {};
  content->Self().SetLocalPosition(content->Self().LocalPosition() + Vec3(moved, 0));
  return moved;
}

// At rest this still brings back content that a script or a new size has put out of bounds.
void ScrollView::Glide() {
  velocity *= 1 - Decay(kGlideRate);
  const Vec2 moved = MoveContent(velocity * Time::UnscaledDelta());
  // Reaching an end counts as no movement, so the remaining speed is dropped there.
  if (moved == Vec2(0) || glm::length(velocity) < kRestingSpeed) StopMovement();
}

void ScrollView::FollowWheel() {
  if (Input::WheelNotches() != Vec2(0) && UiInput::ScrollViewAt(Input::MousePosition()) == this) {
    StopMovement();
    wheelDistance -= Input::WheelNotches() * kUnitsPerNotch;
  }
  if (wheelDistance == Vec2(0)) return;
  const Vec2 step = wheelDistance * Decay(kWheelRate);
  // What is left is dropped at an end or once a step is too small to see; otherwise it would keep
  // pushing in later frames.
  wheelDistance = MoveContent(step) == Vec2(0) ? Vec2(0) : wheelDistance - step;
}

void ScrollView::PlaceThumb() const {
  if (!thumb) return;
  const bool needed = Slack().y > 0;
  if (thumb->Self().ActiveSelf() != needed) thumb->Self().SetActive(needed);
  if (!needed) return;

  // A view of 400 over content of 1000 gives a thumb of 0.4, which spans 0.6 to 1 at the top and 0
  // to 0.4 at the bottom. Very long content still gets the shortest thumb, and its travel shrinks
  // to match.
  const float length = std::max(kShortestThumb, Area().Height() / ContentArea().Height());
  Anchor anchor = thumb->GetAnchor();
  anchor.min.y = std::clamp(NormalizedPosition().y, 0.0f, 1.0f) * (1 - length);
  anchor.max.y = anchor.min.y + length;
  thumb->SetAnchor(anchor);
}

}  // namespace morvane
