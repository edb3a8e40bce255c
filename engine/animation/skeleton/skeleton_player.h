#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clips/animation_state.h"
#include "engine/content/node.h"
#include "engine/core/math.h"
#include "engine/graphics/image.h"

namespace morvane {

class Component;
class DrawList;
class Fields;
class Puppet;

// What `Skeleton` and `SkeletonGraphic` have in common: all but where they draw. Everything here may be used
// before the component has woken. `docs/animation.md` describes the fields.
//
//   skeleton->State().SetAnimation(0, "anim02_die", false).completed.Add(this, &Target::OnAnimationEnded);
class SkeletonPlayer {
 public:
  SkeletonPlayer();
  virtual ~SkeletonPlayer();

  AnimationState& State();

  bool HasAnimation(std::string_view name) const;
  bool HasEvent(std::string_view name) const { return FindEvent(name) != nullptr; }
  bool HasBone(std::string_view name) const;

  // Of one pass, in seconds. 0 when there is no such animation.
  float AnimationDuration(std::string_view name) const;

  // The very definition that `AnimationState::onEvent` passes for that name, or null.
  const EventDefinition* FindEvent(std::string_view name) const;

  // The slot's own colour, which multiplies what clips key. These throw when there is no such slot.
  Color GetSlotColor(std::string_view slot) const;
  void SetSlotColor(std::string_view slot, Color color);
  void SetSlotAlpha(std::string_view slot, float alpha) {
    SetSlotColor(slot, GetSlotColor(slot).WithAlpha(alpha));
  }

  // The upright box around what it shows now, in the coordinates that `toWorld` leads to from the object's.
  std::optional<Rect> SkeletonBounds(const Mat4& toWorld) const;
  // Each of its pictures that it shows now, placed the same way.
  std::vector<PlacedImage> SkeletonShown(const Mat4& toWorld) const;

  // From the bone's coordinates, as it is posed now, to the object's. Throws when there is no such bone.
  Mat4 BoneToObject(std::string_view bone) const;

  // These put an animation on track 0. An `EventList` can call them.
  void Play(const std::string& animation) { State().SetAnimation(0, animation, false); }
  void Loop(const std::string& animation) { State().SetAnimation(0, animation, true); }

  // A frozen skeleton keeps its pose and raises nothing.
  bool frozen = false;
  float speed = 1;

 protected:
  void DescribeSkeleton(Fields& fields);
  void ValidateSkeleton() const;

  // `self` is this very object, as a component.
  void StartAnimating(Component& self);
  void StopAnimating();

  void DrawSkeleton(DrawList& list, const Mat4& toScreen, Color color) const;
  void PreloadSkeleton(float scale) const;

  // How many units of the object one unit of the skeleton takes up.
  float unitScale = 1;

 private:
  std::unique_ptr<Puppet> Build(bool checking) const;
  Puppet& Built() const;

  // The fields that shape the skeleton depend on each other, so they are kept as written until it is needed.
  std::vector<Node> written;
  Node play;
  bool loop = true;
  mutable std::unique_ptr<Puppet> puppet;
  Callback<> animate;
};

}  // namespace morvane
