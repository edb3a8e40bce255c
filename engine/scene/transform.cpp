/*
 * Works out places in a hierarchy from each transform's local position, angles and scale. World
 * matrices are cached and refreshed on demand: a change only marks its own transform, and those
 * below notice it by comparing revisions. World angles and scales are not cached but gathered up
 * the chain at each call.
 */
#include "engine/scene/transform.h"

#include <glm/gtx/euler_angles.hpp>

namespace morvane {
namespace {

Mat4 RotationOf(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  return glm::eulerAngleYXZ(radians.y, radians.x, radians.z);
}

Vec3 AnglesOf(const Mat4& rotation) {
  Vec3 radians;
  glm::extractEulerAngleYXZ(rotation, radians.y, radians.x, radians.z);
  return glm::degrees(radians);
}

// Turns within the picture's plane simply add up, which also keeps them exact.
bool InPlane(Vec3 degrees) {
  return degrees.x == 0 && degrees.y == 0;
}

// A scale of zero cannot be undone, and is taken as one.
Vec3 Unscale(Vec3 value, Vec3 scale) {
  // With a scale of (2, 0, 1), the value (6, 4, 2) becomes (3, 4, 2).
  return value / glm::mix(scale, Vec3(1), glm::equal(scale, Vec3(0)));
}

}  // namespace

Vec3 Transform::EulerAngles() const {
  const Vec3 outer = above ? above->EulerAngles() : Vec3(0);
  // Sums are not wrapped: 350 and 20 about z give 370, where the way through matrices would give
  // 10.
  if (outer == Vec3(0) || (InPlane(outer) && InPlane(angles))) return outer + angles;
  return AnglesOf(RotationOf(outer) * RotationOf(angles));
}

Vec3 Transform::WorldScale() const {
  return above ? above->WorldScale() * scale : scale;
}

void Transform::SetPosition(Vec3 value) {
  SetLocalPosition(above ? above->ToLocal(value) : value);
}

void Transform::SetEulerAngles(Vec3 value) {
  const Vec3 outer = above ? above->EulerAngles() : Vec3(0);
  if (outer == Vec3(0) || (InPlane(outer) && InPlane(value))) return SetLocalEulerAngles(value - outer);
  // The transpose of a rotation is its inverse, so this takes the outer turn off the wanted one.
  SetLocalEulerAngles(AnglesOf(glm::transpose(RotationOf(outer)) * RotationOf(value)));
}

const Mat4& Transform::LocalToWorld() const {
  // Asked for first, because the call may raise the parent's revision, which the next line
  // compares.
  const Mat4* outer = above ? &above->LocalToWorld() : nullptr;
  if (!stale && (!above || above->revision == parentRevision)) return localToWorld;

  Mat4 local = angles == Vec3(0) ? Mat4(1) : RotationOf(angles);
  // Scaling the columns applies the scale before the turn; the position comes last. `ToLocal`
  // undoes the three in reverse order.
  for (int axis = 0; axis < 3; ++axis) local[axis] *= scale[axis];
  local[3] = Vec4(position, 1);
  localToWorld = outer ? *outer * local : local;
  parentRevision = above ? above->revision : 0;
  stale = false;
  ++revision;
  return localToWorld;
}

// Step by step rather than by the inverse matrix, which something scaled to nothing does not have.
Vec3 Transform::ToLocal(Vec3 worldPoint) const {
  Vec3 point = (above ? above->ToLocal(worldPoint) : worldPoint) - position;
  if (angles != Vec3(0)) point = TransformPoint(glm::transpose(RotationOf(angles)), point);
  return Unscale(point, scale);
}

void Transform::SetParentTransform(const Transform* newParent, bool keepWorldPlace) {
  if (!keepWorldPlace) {
    above = newParent;
    stale = true;
    return;
  }
  // All three must be read while the old parent is still linked, since they depend on it.
  const Vec3 worldPosition = Position(), worldAngles = EulerAngles(), worldScale = WorldScale();
  SetParentTransform(newParent, false);
  SetPosition(worldPosition);
  SetEulerAngles(worldAngles);
  SetLocalScale(above ? Unscale(worldScale, above->WorldScale()) : worldScale);
}

void Transform::Change(Vec3& part, Vec3 value) {
  if (part == value) return;
  part = value;
  stale = true;
}

}  // namespace morvane
