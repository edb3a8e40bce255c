/*
 * Keeps the fields that shape a skeleton as written and turns them into a `Puppet` the first time
 * anything asks for it. Queries, drawing and colour changes all go through `Built()`, which keeps
 * that puppet, while validation builds one of its own in checking mode. From `StartAnimating`
 * until `StopAnimating` a frame handler moves the animation state on.
 */
#include "engine/animation/skeleton/skeleton_player.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/animation/skeleton/puppet.h"
#include "engine/content/fields.h"
#include "engine/content/node_codec.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"

namespace morvane {
namespace {

// The order ties each name to its place in `written`, which the constructor sizes from this list.
constexpr std::array kShapingFields{"rig",  "skin",  "art",  "bones",     "slots",
                                    "tint", "poses", "pose", "animations"};
// Played when `play` is not given; a skeleton without it simply starts with no animation.
constexpr std::string_view kUsualIdle = "anim01_idle";

Slot& RequireSlot(Puppet& puppet, std::string_view name) {
  Slot* slot = puppet.figure.FindSlot(name);
  if (!slot) throw std::invalid_argument(fmt::format("no slot \"{}\"", name));
  return *slot;
}

}  // namespace

SkeletonPlayer::SkeletonPlayer() : written(kShapingFields.size()) {}

SkeletonPlayer::~SkeletonPlayer() = default;

AnimationState& SkeletonPlayer::State() {
  return Built().state;
}

bool SkeletonPlayer::HasAnimation(std::string_view name) const {
  return Built().clips.FindClip(name) != nullptr;
}

bool SkeletonPlayer::HasBone(std::string_view name) const {
  return Built().figure.FindBone(name) >= 0;
}

float SkeletonPlayer::AnimationDuration(std::string_view name) const {
  const ClipPtr clip = Built().clips.FindClip(name);
  return clip ? clip->duration : 0;
}

const EventDefinition* SkeletonPlayer::FindEvent(std::string_view name) const {
  return Built().clips.FindEvent(name);
}

Color SkeletonPlayer::GetSlotColor(std::string_view slot) const {
  return RequireSlot(Built(), slot).tint;
}

void SkeletonPlayer::SetSlotColor(std::string_view slot, Color color) {
  RequireSlot(Built(), slot).tint = color;
}

Mat4 SkeletonPlayer::BoneToObject(std::string_view bone) const {
  const int index = Built().figure.FindBone(bone);
  if (index < 0) throw std::invalid_argument(fmt::format("no bone \"{}\"", bone));
  // The scale stands on the left, so it comes after the bone's own matrix: with a `unitScale` of
  // 0.01, a bone at x = 200 lands at x = 2.
  return Placement{.scale = Vec2(unitScale)}.Matrix() * Built().BoneMatrix(index);
}

void SkeletonPlayer::DescribeSkeleton(Fields& fields) {
  for (size_t index = 0; index < written.size(); ++index)
    fields.Optional(kShapingFields[index], written[index]);
  fields.Optional("play", play);
  fields.Optional("loop", loop);
  fields.Optional("speed", speed);
  fields.Optional("frozen", frozen);
}

void SkeletonPlayer::ValidateSkeleton() const {
  // The result is dropped, so checking leaves `puppet` as it was, and errors go on to the caller
  // instead of the log.
  Build(true);
}

// The handler asks whether it is still live, since an earlier one of the same frame may have switched it off.
void SkeletonPlayer::StartAnimating(Component& self) {
  animate = {&self, [this, &self] {
               // A negative speed counts as 0, so time never runs backwards.
               if (self.Live() && !frozen) State().Advance(Time::Delta() * std::max(speed, 0.0f));
             }};
  Frame::Animation.Add(animate);
}

void SkeletonPlayer::StopAnimating() {
  Frame::Animation.Remove(animate);
}

std::optional<Rect> SkeletonPlayer::SkeletonBounds(const Mat4& toWorld) const {
  return Built().Bounds(toWorld * Placement{.scale = Vec2(unitScale)}.Matrix());
}

std::vector<PlacedImage> SkeletonPlayer::SkeletonShown(const Mat4& toWorld) const {
  return Built().Shown(toWorld * Placement{.scale = Vec2(unitScale)}.Matrix());
}

void SkeletonPlayer::DrawSkeleton(DrawList& list, const Mat4& toScreen, Color color) const {
  Built().Draw(list, toScreen * Placement{.scale = Vec2(unitScale)}.Matrix(), color);
}

void SkeletonPlayer::PreloadSkeleton(float scale) const {
  for (const Image& image : Built().Pictures()) {
    if (image) image.Preload(scale);
  }
}

std::unique_ptr<Puppet> SkeletonPlayer::Build(bool checking) const {
  Node description{Node::Kind::Map};
  for (const Node& member : written) {
    // Null stands for a field that was not given, so the puppet's description leaves it out.
    if (!member.IsNull()) description.children.push_back(member);
  }
  auto built = std::make_unique<Puppet>(description, checking ? Reader::Mode::Check : Reader::Mode::Load);

  // Three cases: no `play` tries the usual idle and accepts its absence, "none" may name nothing,
  // and any other name must exist or the build fails.
  const std::string_view first = play.IsNull() ? kUsualIdle : play.Text();
  if (built->clips.FindClip(first)) {
    built->state.SetAnimation(0, first, loop);
  } else if (!play.IsNull() && first != "none") {
    play.Fail(fmt::format("no animation \"{}\" to play", first));
  }
  return built;
}

// A broken skeleton is logged once and then stands empty.
Puppet& SkeletonPlayer::Built() const {
  if (puppet) return *puppet;
  // Only a `ContentError` ends in an empty puppet. Anything else passes through with `puppet`
  // still null, so the next call builds again.
  try {
    puppet = Build(false);
  } catch (const ContentError& error) {
    Log::Error("{}", error.what());
    puppet = std::make_unique<Puppet>();
  }
  return *puppet;
}

}  // namespace morvane
