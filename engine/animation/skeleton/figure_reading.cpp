/*
 * Builds a figure from maps, for a rig and again for the skins and components that add to its
 * copy. `Extend` runs the readers of the sections in a fixed order, and they change what is
 * already known by name or append what is new. New bones and slots take their channels from the
 * end of `restPose`, so existing channel numbers never shift.
 */
#include <algorithm>
#include <utility>

#include "engine/animation/clips/key_reader.h"
#include "engine/animation/skeleton/figure.h"
#include "engine/content/fields.h"
#include "engine/content/node_codec.h"

namespace morvane {
namespace {

// A channel that is added rests at 0 and one that multiplies rests at 1, so an unkeyed channel
// changes nothing.
constexpr Channel kAmount{ChannelKind::Amount, 0};
constexpr Channel kAngle{ChannelKind::Angle, 0};
constexpr Channel kFactor{ChannelKind::Factor, 1};
constexpr Channel kChoice{ChannelKind::Choice, 0};

// Reads `fields` together with those of a placement. What is left out stays as it is.
void ReadPlaced(const Node& node, Fields fields, Placement& placement, Reader& reader) {
  Node scale;
  fields.Optional("at", placement.at);
  fields.Optional("turn", placement.turn);
  fields.Optional("scale", scale);
  reader.ReadFields(node, fields);
  // A single number scales both axes, so 0.5 gives (0.5, 0.5). A null node means that the scale
  // was left out, and the old one stays.
  if (scale.IsScalar()) {
    reader.Read(scale, placement.scale.x);
    placement.scale.y = placement.scale.x;
  } else if (!scale.IsNull()) {
    reader.Read(scale, placement.scale);
  }
}

}  // namespace

void Figure::Extend(const Node& changes, Reader& reader) {
  if (const Node* art = changes.Find("art")) {
    auto place = folders.begin();
    // New folders go before the old ones but keep their own order: adding b and c to a gives b, c,
    // a. A skin's drawings are thus found before the rig's.
    for (const Node& folder : OneOrMany(*art)) place = std::next(folders.insert(place, folder.Text()));
  }
  // The order matters: slots name bones, and tints name slots, which a bone's `image` may have
  // made.
  for (const auto& [name, read] :
       {std::pair("bones", &Figure::ReadBone), std::pair("slots", &Figure::ReadSlot),
        std::pair("tint", &Figure::ReadTint)}) {
    const Node* section = changes.Find(name);
    if (!section || section->IsNull()) continue;
    for (const Node& member : section->Members()) {
      reader.Within(fmt::format("{}.{}", name, member.key), member, [&] { (this->*read)(member, reader); });
    }
  }
}

int Figure::AddBone(std::string name) {
  bones.push_back({.name = std::move(name),
                   .parent = bones.empty() ? -1 : 0,
                   .firstChannel = static_cast<int>(restPose.size())});
  // The defaults must follow the order of `Bone::Part`. The root gets channels 0 to 4, and a bone
  // added right after it starts at 5.
  restPose.insert(restPose.end(), {kAmount, kAmount, kAngle, kFactor, kFactor});
  return static_cast<int>(bones.size()) - 1;
}

void Figure::ReadBone(const Node& node, Reader& reader) {
  const int index = FindBone(node.key) >= 0 ? FindBone(node.key) : AddBone(node.key);
  Node parent;
  Node image;
  Fields fields;
  fields.Optional("parent", parent);
  fields.Optional("image", image);
  ReadPlaced(node, std::move(fields), bones[index].rest, reader);

  if (!parent.IsNull()) {
    // A parent needs a lower index than its child, which also rules out loops.
    // `Puppet::UpdatePose` relies on this to work out all bones in one pass.
    if (RequireBone(parent) >= index) parent.Fail("a parent must come before its children");
    bones[index].parent = RequireBone(parent);
  }
  if (!image.IsNull()) SetPicture(FindOrAddSlot(node.key, index), image);
}

void Figure::ReadSlot(const Node& node, Reader& reader) {
  // The bone may be left out for a slot that exists already or that shares its name with a bone.
  if (!FindSlot(node.key) && FindBone(node.key) < 0 && !node.Find("bone"))
    node.Fail("a new slot needs a `bone`");
  Slot& slot = FindOrAddSlot(node.key, std::max(FindBone(node.key), 0));
  if (node.IsScalar()) return SetPicture(slot, node);

  Node bone;
  Node image;
  Node behind;
  Node above;
  Fields fields;
  fields.Optional("bone", bone);
  fields.Optional("image", image);
  fields.Optional("color", slot.tint);
  // The alpha goes into the rest pose rather than the slot, so a clip that keys alpha replaces it,
  // while `color` goes into the tint, which multiplies what is keyed.
  fields.Optional("alpha", restPose[slot.firstChannel + Slot::kAlpha].value);
  fields.Optional("behind", behind);
  fields.Optional("above", above);
  ReadPlaced(node, std::move(fields), slot.placement, reader);

  if (!bone.IsNull()) slot.bone = RequireBone(bone);
  if (!image.IsNull()) SetPicture(slot, image);
  // Moves come last because they shift the elements of `slots`, after which `slot` may refer to
  // another one. When both are given, `above` decides.
  if (!behind.IsNull()) MoveSlot(node.key, behind, true);
  if (!above.IsNull()) MoveSlot(node.key, above, false);
}

void Figure::ReadTint(const Node& node, Reader& reader) {
  // One key may name several slots, separated as words, and all of them get the colour.
  for (const std::string_view name : WordsOf(node.key)) {
    Slot* slot = FindSlot(name);
    if (!slot) node.Fail(fmt::format("no slot \"{}\"", name));
    reader.Read(node, slot->tint);
  }
}

Slot& Figure::FindOrAddSlot(const std::string& name, int bone) {
  if (Slot* known = FindSlot(name)) return *known;
  slots.push_back(
      {.name = name, .bone = bone, .picture = name, .firstChannel = static_cast<int>(restPose.size())});
  // The defaults must follow the order of `Slot::Part`. The picture rests at 0, which stands for
  // the slot's own picture. The returned reference holds until slots are added or moved.
  restPose.insert(restPose.end(), {kFactor, kFactor, kFactor, kFactor, kFactor, kChoice, kChoice});
  return slots.back();
}

void Figure::MoveSlot(const std::string& name, const Node& neighbour, bool behind) {
  if (neighbour.Text() == name || !FindSlot(neighbour.text)) {
    neighbour.Fail(fmt::format("no other slot \"{}\"", neighbour.text));
  }
  const auto from = std::ranges::find(slots, name, &Slot::name);
  Slot slot = std::move(*from);
  slots.erase(from);
  // The neighbour is looked up after the erasure, since that shifts the positions. Moving a above
  // b in a, b, c leaves b, c and then gives b, a, c. The slot takes its `firstChannel` along, so
  // clips still reach it.
  slots.insert(std::ranges::find(slots, neighbour.text, &Slot::name) + (behind ? 0 : 1), std::move(slot));
}

int Figure::RequireBone(const Node& name) const {
  const int bone = FindBone(name.Text());
  if (bone < 0) name.Fail(fmt::format("no bone \"{}\" so far", name.text));
  return bone;
}

void Figure::SetPicture(Slot& slot, const Node& name) {
  // Going through the number lets "rest" keep the picture that the slot has, and records the name
  // for `CheckPictures`.
  slot.picture = PictureName(slot, NumberOfPicture(name));
}

}  // namespace morvane
