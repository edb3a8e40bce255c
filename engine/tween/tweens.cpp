/*
 * Builds each kind of tween from a target, a duration and a function that works out a `Motion`
 * when the tween begins. Moves, turns, scales and punches pick a property and hand it to a shared
 * helper, which reads the start value inside that function, so a delayed or chained tween sets out
 * from where its target is by then. The motion's `apply` writes the value for a given progress,
 * and its length lets a speed stand in for the duration. The last three functions act on tweens
 * that a target already has.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <cmath>
#include <utility>

// A tween runs only while its target lives, so the functions below may hold on to it plainly.
namespace morvane::tween {
namespace {

// A getter and setter of the transform, so that one helper serves world and local values alike.
// Both must mean the same quantity, since the value read is the start of what is written.
struct Property {
  Vec3 (Transform::*get)() const;
  void (Transform::*set)(Vec3);
};

constexpr Property kPosition{&Transform::Position, &Transform::SetPosition};
constexpr Property kLocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Property kAngles{&Transform::EulerAngles, &Transform::SetEulerAngles};
constexpr Property kLocalAngles{&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles};
constexpr Property kScale{&Transform::LocalScale, &Transform::SetLocalScale};

// Lands exactly on `to`, which `Lerp` may miss by a rounding.
template <class T>
T Between(const T& from, const T& to, float progress) {
  return progress == 1 ? to : Lerp(from, to, progress);
}

// A way from (0, 0, 0) to (3, 4, 0) has a length of 5, so at a speed of 2 it takes 2.5 seconds.
Motion Straight(SceneObject& object, Property property, Vec3 from, Vec3 to) {
  return {[=, &object](float progress) { (object.*property.set)(Between(from, to, progress)); },
          glm::distance(from, to)};
}

Tween Change(SceneObject& object, Property property, Vec3 to, float duration) {
  return {object, duration,
          [=, &object] { return Straight(object, property, (object.*property.get)(), to); }};
}

Tween ChangeAxis(SceneObject& object, Property property, int axis, float to, float duration) {
  return {object, duration, [=, &object] {
            const float from = (object.*property.get)()[axis];
            const auto apply = [=, &object](float progress) {
              // Read afresh at each step, because the setter takes all three axes and old values
              // of the other two would undo what others did to them.
              Vec3 value = (object.*property.get)();
              value[axis] = Between(from, to, progress);
              (object.*property.set)(value);
            };
            return Motion{apply, std::abs(to - from)};
          }};
}

Tween Turn(SceneObject& object, Property property, Vec3 to, float duration) {
  return {object, duration, [=, &object] {
            const Vec3 from = (object.*property.get)();
            const Vec3 turn(ShortestTurn(from.x, to.x), ShortestTurn(from.y, to.y),
                            ShortestTurn(from.z, to.z));
            // The end is `from + turn`, not `to`: from 350 to 10 degrees it runs up to 370, the
            // same angle, instead of 340 degrees back.
            return Straight(object, property, from, from + turn);
          }};
}

// How far out a punch of `swings` swings is, as a share of its strength.
float PunchOffset(float progress, int swings, float elasticity) {
  // The offset at the end of each swing: full strength first, then weaker by an equal step each
  // time, with every second one on the other side. Five swings with an elasticity of 1 give 0, 1,
  // -0.8, 0.6, -0.4, 0.
  const auto turningPoint = [=](int swing) {
    // Rest at both ends. This also covers `swing + 1` when progress is 1 and the swing is already
    // the last.
    if (swing <= 0 || swing >= swings) return 0.0f;
    const float strength = 1 - static_cast<float>(swing - 1) / swings;
    return swing % 2 == 1 ? strength : -strength * elasticity;
  };
  const float position = progress * swings;
  const int swing = static_cast<int>(position);
  // At progress 0.3 of those five swings the position is 1.5, halfway from 1 to -0.8, which gives
  // 0.1.
  return Lerp(turningPoint(swing), turningPoint(swing + 1), Evaluate(Ease::InOutSine, position - swing));
}

Tween Punch(SceneObject& object, Property property, Vec3 punch, float duration, int vibrato,
            float elasticity) {
  // At least two, since a single swing would have rest at both ends and not move at all. With a
  // vibrato of 10, 0.25 seconds give 2 swings and 1 second gives 10.
  const int swings = std::max(2, static_cast<int>(vibrato * duration));
  const auto begin = [=, &object] {
    // Each offset is added to this value and not to the current one, so steps do not pile up and
    // the last one restores it.
    const Vec3 rest = (object.*property.get)();
    return Motion{[=, &object](float progress) {
      (object.*property.set)(rest + punch * PunchOffset(progress, swings, elasticity));
    }};
  };
  // `PunchOffset` already eases each swing; a curve over the whole would make the swings uneven in
  // time.
  return Tween(object, duration, begin).Eased(Ease::Linear);
}

}  // namespace

Tween Move(SceneObject& object, Vec3 to, float duration) {
  return Change(object, kPosition, to, duration);
}

Tween MoveX(SceneObject& object, float to, float duration) {
  return ChangeAxis(object, kPosition, 0, to, duration);
}

Tween MoveY(SceneObject& object, float to, float duration) {
  return ChangeAxis(object, kPosition, 1, to, duration);
}

Tween LocalMove(SceneObject& object, Vec3 to, float duration) {
  return Change(object, kLocalPosition, to, duration);
}

Tween LocalMoveX(SceneObject& object, float to, float duration) {
  return ChangeAxis(object, kLocalPosition, 0, to, duration);
}

Tween LocalMoveY(SceneObject& object, float to, float duration) {
  return ChangeAxis(object, kLocalPosition, 1, to, duration);
}

Tween Path(SceneObject& object, std::vector<Vec3> points, float duration, PathType type, int resolution) {
  return {object, duration, [=, &object, points = std::move(points)]() mutable {
            // The line has to start at the object, or the first step would jump. A first point
            // equal to its position is not doubled, and an empty list becomes the single point
            // where the object is.
            if (points.empty() || points.front() != object.Position())
              points.insert(points.begin(), object.Position());
            const Polyline line(points, type, resolution);
            return Motion{[line, &object](float progress) { object.SetPosition(line.At(progress)); },
                          line.Length()};
          }};
}

Tween Rotate(SceneObject& object, Vec3 toDegrees, float duration) {
  return Turn(object, kAngles, toDegrees, duration);
}

Tween LocalRotate(SceneObject& object, Vec3 toDegrees, float duration) {
  return Turn(object, kLocalAngles, toDegrees, duration);
}

Tween Scale(SceneObject& object, Vec3 to, float duration) {
  return Change(object, kScale, to, duration);
}

Tween Scale(SceneObject& object, float to, float duration) {
  return Scale(object, Vec3(to), duration);
}

Tween PunchPosition(SceneObject& object, Vec3 punch, float duration, int vibrato, float elasticity) {
  return Punch(object, kLocalPosition, punch, duration, vibrato, elasticity);
}

Tween PunchRotation(SceneObject& object, Vec3 punch, float duration, int vibrato, float elasticity) {
  return Punch(object, kLocalAngles, punch, duration, vibrato, elasticity);
}

Tween PunchScale(SceneObject& object, Vec3 punch, float duration, int vibrato, float elasticity) {
  return Punch(object, kScale, punch, duration, vibrato, elasticity);
}

Tween Tint(ITinted& component, Color to, float duration) {
  // The cast throws `std::bad_cast` for a tinted thing that is not an `Object`.
  return {dynamic_cast<const Object&>(component), duration, [to, &component] {
            const Color from = component.GetColor();
            // A speed counts over all four channels together: white fading from alpha 1 to 0 has a
            // length of 1.
            const Color change = to - from;
            return Motion{
                [=, &component](float progress) { component.SetColor(Between(from, to, progress)); },
                glm::length(Vec4(change.r, change.g, change.b, change.a))};
          }};
}

Tween Fade(ITinted& component, float toAlpha, float duration) {
  return {dynamic_cast<const Object&>(component), duration, [toAlpha, &component] {
            // Takes only the alpha and writes through `SetAlpha`, so no old colour is kept here
            // and put back later.
            const float from = component.GetColor().a;
            return Motion{
                [=, &component](float progress) { component.SetAlpha(Between(from, toAlpha, progress)); },
                std::abs(toAlpha - from)};
          }};
}

Tween Value(const Object& target, float from, float to, float duration, std::function<void(float)> set) {
  // The start is the caller's number, not read from the target, so a late beginning does not
  // change it.
  return {target, duration, [=, set = std::move(set)] {
            return Motion{[=](float progress) { set(Between(from, to, progress)); }, std::abs(to - from)};
          }};
}

void Kill(const Object& target) {
  // `AllOf` returns a list of its own, so ending tweens does not disturb the loop.
  for (const Tween& tween : Tween::AllOf(target)) tween.Kill();
}

void Complete(const Object& target, bool withCallbacks) {
  // A tween that a callback starts is not in this list, and is left to run.
  for (const Tween& tween : Tween::AllOf(target)) tween.Complete(withCallbacks);
}

void Restart(const Object& target) {
  // The list holds active tweens only. One that has ended stays ended here, though its own handle
  // could restart it.
  for (const Tween& tween : Tween::AllOf(target)) tween.Restart();
}

}  // namespace morvane::tween
