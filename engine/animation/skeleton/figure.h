#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clips/channel_map.h"
#include "engine/animation/clips/pose.h"
#include "engine/content/reader.h"
#include "engine/core/math.h"

namespace morvane {

// Where something sits on its parent.
struct Placement {
  Vec2 at{0};
  float turn = 0;
  Vec2 scale{1};

  Mat4 Matrix() const;
};

// A joint that clips move. Its channels are relative to `rest`.
struct Bone {
  enum Part { kX, kY, kTurn, kScaleX, kScaleY };

  std::string name;
  int parent = -1;
  Placement rest;
  int firstChannel = 0;

  Placement In(const Pose& pose) const;
};

// A place on a bone that shows one picture or none.
struct Slot {
  enum Part { kRed, kGreen, kBlue, kColorAlpha, kAlpha, kPicture, kOrder };

  std::string name;
  int bone = 0;
  Placement placement;
  std::string picture;
  Color tint;
  int firstChannel = 0;

  Color ColorIn(const Pose& pose) const;
  float OrderIn(const Pose& pose) const { return pose[firstChannel + kOrder].value; }
};

// The bones, slots and pictures of a skeleton. A rig's figure is copied and added to by a skin and then by a
// component. Channels and pictures keep their numbers through that, so the rig's clips fit every copy.
class Figure : public IChannelMap {
 public:
  Figure();

  // Takes in the members `art`, `bones`, `slots` and `tint` of the map.
  void Extend(const Node& changes, Reader& reader);

  std::optional<Binding> Bind(std::string_view target, std::string_view property) override;
  float NumberOfPicture(const Node& name) override;

  // Null, or -1, when there is none of that name.
  int FindBone(std::string_view name) const;
  Slot* FindSlot(std::string_view name);

  // The name of the picture that a slot's channel stands for.
  const std::string& PictureName(const Slot& slot, float number) const;

  // The drawing that a picture's name stands for in this figure's folders. Empty when there is none.
  std::string Locate(const std::string& pictureName) const;

  // Reports each picture, from that number on, that cannot be found.
  void CheckPictures(size_t first, Reader& reader) const;

  std::vector<Bone> bones;           // Parents first.
  std::vector<Slot> slots;           // Back to front.
  std::vector<std::string> folders;  // In the order of searching.
  std::vector<Node> pictures;        // Each name that was written, with the place where it first stood.
  Pose restPose;

 private:
  int AddBone(std::string name);
  void ReadBone(const Node& node, Reader& reader);
  void ReadSlot(const Node& node, Reader& reader);
  void ReadTint(const Node& node, Reader& reader);
  Slot& FindOrAddSlot(const std::string& name, int bone);
  void MoveSlot(const std::string& name, const Node& neighbour, bool behind);
  int RequireBone(const Node& name) const;
  void SetPicture(Slot& slot, const Node& name);
};

}  // namespace morvane
