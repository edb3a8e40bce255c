#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace morvane {

// A place in a hierarchy of places: x runs right, y up and z away from the viewer. Angles are degrees,
// applied about z, then x, then y; a positive z angle turns counter-clockwise.
class Transform {
 public:
  Vec3 LocalPosition() const { return position; }
  Vec3 LocalEulerAngles() const { return angles; }
  Vec3 LocalScale() const { return scale; }
  void SetLocalPosition(Vec3 value) { Change(position, value); }
  void SetLocalEulerAngles(Vec3 value) { Change(angles, value); }
  void SetLocalScale(Vec3 value) { Change(scale, value); }

  Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
  Vec3 EulerAngles() const;
  Vec3 WorldScale() const;  // The product of the scales, which is exact unless a turned child is stretched.
  void SetPosition(Vec3 value);
  void SetEulerAngles(Vec3 value);

  const Mat4& LocalToWorld() const;
  Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(LocalToWorld(), localPoint); }
  Vec3 ToLocal(Vec3 worldPoint) const;

 protected:
  Transform() = default;
  ~Transform() = default;

  void SetParentTransform(const Transform* newParent, bool keepWorldPlace);

 private:
  void Change(Vec3& part, Vec3 value);

  const Transform* above = nullptr;
  Vec3 position{0};
  Vec3 angles{0};
  Vec3 scale{1};

  // The matrix is worked out when it is asked for and this place, or one above it, has changed since.
  mutable Mat4 localToWorld{1};
  mutable uint64_t revision = 0;
  mutable uint64_t parentRevision = 0;
  mutable bool stale = true;
};

}  // namespace morvane
