/*
 * Builds a figure with its clips from a description, then poses and draws it on demand. The
 * constructor dresses a copy of the rig's figure, adds the component's own changes and reads its
 * clips against the result. Drawing, bounds and bone lookups first go through `UpdatePose`, which
 * starts from the rest pose, applies the animation state and refreshes the bone matrices.
 * `Picture` turns a slot's picture number into an image and keeps it by name.
 */
#include "engine/animation/skeleton/puppet.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/clips/clip_reader.h"
#include "engine/animation/skeleton/rig.h"

namespace morvane {

Puppet::Puppet(const Node& description, Reader::Mode mode) {
  Reader reader(mode);
  const auto ifGiven = [&](std::string_view name, const auto& read) {
    const Node* member = description.Find(name);
    if (member) reader.Within(name, *member, [&] { read(*member); });
  };

  size_t sharedPictures = 0;
  if (const Node* rigName = description.Find("rig")) {
    const std::shared_ptr<const Rig> rig = Rig::Load(*rigName);
    const Node* skin = description.Find("skin");
    figure = rig->Dressed(skin ? *skin : Node(), reader);
    clips = ClipLibrary(rig->Clips());
    // Pictures below this number came with the rig, and `Rig::Check` looks after them. Without a
    // rig the count stays 0, so all are checked here.
    sharedPictures = rig->PictureCount();
  } else {
    ifGiven("skin", [](const Node& skin) { skin.Fail("only a skeleton with a `rig` has skins"); });
  }
  figure.Extend(description, reader);

  // The figure must be complete by now, since the keys of poses and clips name its bones and
  // slots.
  ClipReader clipReader(figure, clips, reader);
  ifGiven("poses", [&](const Node& poses) { clipReader.AddPoses(poses); });
  ifGiven("animations", [&](const Node& animations) { clipReader.AddClips(animations); });
  ifGiven("pose", [&](const Node& names) {
    for (const auto& [channel, value] : KeyReader(figure, clips, reader).ReadPoseNames(names)) {
      // The named poses become part of the rest pose, from which `UpdatePose` starts each time.
      figure.restPose[channel].value = value;
    }
  });
  if (reader.Checking()) figure.CheckPictures(sharedPictures, reader);
  reader.Finish();
}

const Mat4& Puppet::BoneMatrix(int bone) {
  UpdatePose();
  // The reference holds until the pose is next worked out, which refills the vector. An index out
  // of range throws.
  return boneMatrices.at(bone);
}

void Puppet::Draw(DrawList& list, const Mat4& toScreen, Color color) {
  UpdatePose();

  // A slot that has been moved in the order passes the one whose place it lands on.
  std::vector<std::pair<float, const Slot*>> ranked;
  for (const Slot& slot : figure.slots) {
    const float moved = slot.OrderIn(pose);
    // The extra half settles the tie with the slot at the target. Of slots 0, 1 and 2, the first
    // moved by 1 gets 1.5 and lands between the others, and the last moved by -1 gets 0.5. Equal
    // ranks fall back to the slots' addresses, which follow their order in the figure.
    ranked.emplace_back(static_cast<float>(ranked.size()) + moved + glm::sign(moved) / 2, &slot);
  }
  std::ranges::sort(ranked);

  for (const auto& [rank, slot] : ranked) {
    if (const Image& image = Picture(*slot, pose[slot->firstChannel + Slot::kPicture].value)) {
      const Mat4 slotToScreen = toScreen * boneMatrices[slot->bone] * slot->placement.Matrix();
      list.AddImage(image, slotToScreen, color * slot->ColorIn(pose));
    }
  }
}

std::optional<Rect> Puppet::Bounds(const Mat4& toWorld) {
  std::optional<Rect> bounds;
  for (const auto& [image, imageToWorld] : Shown(toWorld)) {
    const Rect area = image.Bounds();
    // All four corners are needed, because a turn can make any of them the outermost.
    for (const Vec2 corner :
         {area.min, area.max, Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)}) {
      const Vec2 point = Project(imageToWorld, corner);
      bounds = bounds ? Rect{glm::min(bounds->min, point), glm::max(bounds->max, point)} : Rect{point, point};
    }
  }
  return bounds;
}

std::vector<PlacedImage> Puppet::Shown(const Mat4& toWorld) {
  UpdatePose();
  std::vector<PlacedImage> shown;
  // The result follows the figure's order of slots, without the moves that `Draw` applies.
  for (const Slot& slot : figure.slots) {
    const Image& image = Picture(slot, pose[slot.firstChannel + Slot::kPicture].value);
    if (!image || slot.ColorIn(pose).a <= 0) continue;
    shown.push_back({image, toWorld * boneMatrices[slot.bone] * slot.placement.Matrix()});
  }
  return shown;
}

std::vector<Image> Puppet::Pictures() {
  std::vector<Image> pictures;
  std::map<int, const Slot*> slotOfChannel;
  for (const Slot& slot : figure.slots) {
    const int channel = slot.firstChannel + Slot::kPicture;
    slotOfChannel[channel] = &slot;
    pictures.push_back(Picture(slot, figure.restPose[channel].value));
  }
  const auto addKeyed = [&](const KeyLine& line) {
    const auto slot = slotOfChannel.find(line.channel);
    if (slot == slotOfChannel.end()) return;
    // `std::get` throws for another kind of motion, so a picture channel has to be keyed with
    // keyframes.
    for (const Keyframe& key : std::get<std::vector<Keyframe>>(line.motion)) {
      if (key.value) pictures.push_back(Picture(*slot->second, *key.value));
    }
  };
  for (const auto& [name, clip] : clips.MainClips()) clip->ForEachLine(addKeyed);
  return pictures;
}

void Puppet::UpdatePose() {
  // `posedRevision` starts empty, so the first call always works out the pose. Later ones do so
  // only when the state's revision has changed, which a change to the figure alone does not cause.
  if (posedRevision == state.Revision()) return;
  posedRevision = state.Revision();
  pose = figure.restPose;
  state.Apply(pose);

  boneMatrices.clear();
  for (const Bone& bone : figure.bones) {
    const Mat4 local = bone.In(pose).Matrix();
    // Parents come first in `bones`, so the parent's matrix is already there.
    boneMatrices.push_back(bone.parent < 0 ? local : boneMatrices[bone.parent] * local);
  }
}

const Image& Puppet::Picture(const Slot& slot, float number) {
  // A name without a drawing also gets its entry, an empty image, so the folders are searched once
  // for each name.
  const auto [entry, isNew] = images.try_emplace(figure.PictureName(slot, number));
  if (isNew) {
    if (const std::string drawing = figure.Locate(entry->first); !drawing.empty()) {
      entry->second = Image::Load(drawing);
    }
  }
  return entry->second;
}

}  // namespace morvane
