#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clips/animation_state.h"
#include "engine/animation/skeleton/figure.h"
#include "engine/graphics/draw_list.h"

namespace morvane {

// One living skeleton: its own figure, its clips and what is playing. The pose is worked out only when
// something draws it or asks for a bone.
class Puppet {
 public:
  // One with a root bone and nothing else.
  Puppet() = default;

  // From a map of the fields that `SkeletonPlayer` describes. Throws `ContentError`.
  Puppet(const Node& description, Reader::Mode mode);

  Puppet(const Puppet&) = delete;
  Puppet& operator=(const Puppet&) = delete;

  // From a bone's coordinates to the skeleton's.
  const Mat4& BoneMatrix(int bone);

  void Draw(DrawList& list, const Mat4& toScreen, Color color);

  // The upright box around the pictures that it shows now, in the coordinates that `toWorld` leads to. Empty
  // when it shows none.
  std::optional<Rect> Bounds(const Mat4& toWorld);

  // Each picture that it shows now, placed in the coordinates that `toWorld` leads to.
  std::vector<PlacedImage> Shown(const Mat4& toWorld);

  // Each picture that it shows at rest or in one of its main clips, as often as it is used.
  std::vector<Image> Pictures();

  Figure figure;
  ClipLibrary clips;
  AnimationState state{clips};

 private:
  void UpdatePose();
  const Image& Picture(const Slot& slot, float number);

  std::optional<uint64_t> posedRevision;
  Pose pose;
  std::vector<Mat4> boneMatrices;
  std::map<std::string, Image> images;
};

}  // namespace morvane
