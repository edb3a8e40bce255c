/*
 * Turns the one change that content asks for into a tween on the component's own object.
 * `Validate` turns away fields that `Create` could not serve, `Awake` builds the tween once and
 * leaves it paused, and the enable and disable hooks then restart or pause that same tween. Goals
 * are fixed in `Awake`, from the state the object has then, so replays do not add up.
 */
#include "engine/tween/tween_animation.h"

#include <stdexcept>

#include "engine/content/fields.h"
#include "engine/tween/tweens.h"

namespace morvane {
namespace {

// Not by the shortest way, so that content can ask for whole turns.
Tween TurnBy(SceneObject& object, float degrees, float duration) {
  // Read when the tween is created, not when it begins. Each step sets this start plus the turn so
  // far, so 720 makes two whole turns where `LocalRotate` would make none.
  const Vec3 start = object.LocalEulerAngles();
  return tween::Value(object, 0, degrees, duration, [start, &object](float turned) {
    object.SetLocalEulerAngles(start + Vec3(0, 0, turned));
  });
}

}  // namespace

void TweenAnimation::Describe(Fields& fields) {
  fields.Optional("move", move);
  fields.Optional("rotate", rotate);
  fields.Optional("scale", scale);
  fields.Optional("fade", fade);
  fields.Optional("tint", tint);
  fields.Optional("punchPosition", punchPosition);
  fields.Optional("punchRotation", punchRotation);
  fields.Optional("punchScale", punchScale);
  fields.Optional("duration", duration);
  fields.Optional("delay", delay);
  fields.Optional("ease", ease);
  fields.Optional("loops", loops);
  fields.Optional("loopType", loopType);
  fields.Optional("from", from);
  fields.Optional("unscaled", unscaled);
  fields.Optional("onComplete", onComplete);
  fields.Method("Pause", this, &TweenAnimation::Pause);
  fields.Method("Play", this, &TweenAnimation::Play);
  fields.Method("Restart", this, &TweenAnimation::Restart);
}

void TweenAnimation::Validate() {
  const auto count = [](const auto&... changes) { return (changes.has_value() + ...); };
  // Presence counts, not value: `fade: 0` is a change like any other.
  if (count(move, rotate, scale, fade, tint, punchPosition, punchRotation, punchScale) != 1) {
    throw std::invalid_argument("needs exactly one of move, rotate, scale, fade, tint and the punches");
  }
  if ((fade || tint) && !Self().Get<ITinted>()) throw std::invalid_argument("its object has nothing to tint");
}

void TweenAnimation::Awake() {
  tween = Create().Delayed(delay).Loops(loops, loopType).OnComplete({this, [this] { onComplete.Invoke(); }});
  // Set only when given, since a punch brings its own easing, which must otherwise stay. The
  // returned handle can be dropped because it means the same tween.
  if (ease) tween.Eased(*ease);
  if (unscaled) tween.Unscaled();
  if (from) tween.From();
  Pause();
}

Tween TweenAnimation::Create() {
  SceneObject& object = Self();
  if (move) return tween::LocalMove(object, object.LocalPosition() + *move, duration);
  if (rotate) return TurnBy(object, *rotate, duration);
  if (scale) return tween::Scale(object, object.LocalScale() * Vec3(*scale, 1), duration);
  // `Validate` has already made sure that there is an `ITinted` to dereference.
  if (fade) return tween::Fade(*object.Get<ITinted>(), *fade, duration);
  if (tint) return tween::Tint(*object.Get<ITinted>(), *tint, duration);
  if (punchPosition) return tween::PunchPosition(object, *punchPosition, duration);
  if (punchRotation) return tween::PunchRotation(object, {0, 0, *punchRotation}, duration);
  if (punchScale) return tween::PunchScale(object, *punchScale, duration);
  return {};
}

}  // namespace morvane
