/*
 * Lets clips move the objects of a scene by giving each object that keys name a block of channels
 * in one pose. ReadClip binds the names, builds up `targets` and `rest` side by side and marks the
 * parts that are keyed. RestPose supplies the authored values for clips to be laid over, and Write
 * carries a finished pose back to the objects. Read the clips first, then take the rest pose, and
 * only then write: the colors are looked up once, and `written` is compared with the next pose
 * channel by channel.
 */
#include "engine/animation/direction/scene_channels.h"

#include <algorithm>
#include <array>

#include "engine/animation/clips/clip_reader.h"
#include "engine/scene/tinted.h"
#include "engine/ui/rect_transform.h"

namespace morvane {
namespace {

// Each object has all of these channels, in this order.
enum Part { kX, kY, kZ, kTurn, kScaleX, kScaleY, kRed, kGreen, kBlue, kAlpha, kActive, kPartCount };

// Forms of several channels name just the first and count on `Part` for the others: "move" fills
// kX and kY, "color" runs from kRed to kAlpha. So "color" and "alpha" share a channel.
constexpr std::array<KeyableProperty, 11> kProperties{{
    {"x", ValueForm::Number, kX},
    {"y", ValueForm::Number, kY},
    {"z", ValueForm::Number, kZ},
    {"move", ValueForm::Pair, kX},
    {"turn", ValueForm::Number, kTurn},
    {"scaleX", ValueForm::Number, kScaleX},
    {"scaleY", ValueForm::Number, kScaleY},
    {"scale", ValueForm::Scale, kScaleX},
    {"color", ValueForm::Color, kRed},
    {"alpha", ValueForm::Number, kAlpha},
    {"active", ValueForm::Flag, kActive},
}};

// An object's colour is left white: its components may not have been read yet.
std::array<Channel, kPartCount> AuthoredChannels(const SceneObject& object) {
  using enum ChannelKind;
  // The entries below must follow the order of `Part`, as nothing but their position ties them to
  // it.
  const Vec3 at = object.LocalPosition();
  const Vec3 scale = object.LocalScale();
  return {{{Amount, at.x},
           {Amount, at.y},
           {Amount, at.z},
           {Angle, object.LocalEulerAngles().z},
           {Factor, scale.x},
           {Factor, scale.y},
           {Factor, 1},
           {Factor, 1},
           {Factor, 1},
           {Factor, 1},
           {Choice, object.ActiveSelf() ? 1.0f : 0.0f}}};
}

// What the object's `at` would be for the place where it is now, and the reverse.
Vec3 PlaceOf(const SceneObject& object) {
  // A rect is placed by its anchored position, but its depth still comes from the local one.
  const Ref<RectTransform> rect = object.Get<RectTransform>();
  return rect ? Vec3(rect->AnchoredPosition(), object.LocalPosition().z) : object.LocalPosition();
}

void SetPlace(SceneObject& object, Vec3 place) {
  // The local position goes first, for the sake of z, and the anchored position then has the last
  // word on x and y.
  object.SetLocalPosition(place);
  if (const Ref<RectTransform> rect = object.Get<RectTransform>()) rect->SetAnchoredPosition(place);
}

}  // namespace

// Finds the objects that keys name, and gives each its channels.
class SceneChannels::Binder final : public IChannelMap {
 public:
  Binder(SceneChannels& owner, Reader& reader) : owner(owner), reader(reader) {}

  std::optional<Binding> Bind(std::string_view path, std::string_view property) override {
    const Ref<SceneObject> object = Find(path);
    if (!object) return std::nullopt;
    const bool tints = property == "color" || property == "alpha";
    // Without something to tint, the property counts as missing, and the key's reader reports it.
    if (tints && !object->Get<ITinted>()) return std::nullopt;

    // An object that several keys name is added once. Its index gives its block: the third object,
    // at index 2, starts at channel 22.
    const auto index = std::ranges::find(owner.targets, object, &Target::object) - owner.targets.begin();
    if (index == std::ssize(owner.targets)) {
      // Both lists grow together, since the place in `targets` decides where the object's channels
      // lie in `rest`. No part is keyed yet.
      owner.targets.push_back({object, std::vector<bool>(kPartCount)});
      std::ranges::copy(AuthoredChannels(*object), std::back_inserter(owner.rest));
    }
    return BindAmong(kProperties, property, static_cast<int>(index) * kPartCount);
  }

 private:
  Ref<SceneObject> Find(std::string_view path) const {
    try {
      // An empty path, as in the key ".x", is looked up as ".".
      const Node name{Node::Kind::Plain, path.empty() ? "." : std::string(path)};
      return Ref<Object>(reader.Resolve(name).front()).As<SceneObject>();
    } catch (const ContentError&) {
      return nullptr;  // It may yet be several paths, and the key's reader knows where to report it.
    }
  }

  SceneChannels& owner;
  Reader& reader;
};

ClipPtr SceneChannels::ReadClip(const Node& node, Reader& reader) {
  Binder binder(*this, reader);
  // An empty library, so a clip in a scene can be built from clips written in place but not from
  // named ones.
  ClipLibrary noNames;
  ClipPtr clip = ClipReader(binder, noNames, reader).Read(node);
  clip->ForEachLine([this](const KeyLine& line) {
    // Undoes the sum made in Bind: channel 25 is part 3, the turn, of target 2. Lines of nested
    // clips are visited too, so their parts are marked as well.
    targets[line.channel / kPartCount].keyed[line.channel % kPartCount] = true;
  });
  return clip;
}

const Pose& SceneChannels::RestPose() {
  // Only the first call reads the colors. It has to come before the first Write, or animated
  // colors would be taken for the authored ones.
  if (std::exchange(colorsKnown, true)) return rest;
  for (size_t index = 0; index < targets.size(); ++index) {
    // The object may be gone by now. Its channels then become white but stay in place, so that
    // those of later targets do not shift.
    const Ref<ITinted> tinted = targets[index].object ? targets[index].object->Get<ITinted>() : nullptr;
    const Color color = tinted ? tinted->GetColor() : kWhite;
    size_t channel = index * kPartCount + kRed;
    for (const float value : {color.r, color.g, color.b, color.a}) rest[channel++].value = value;
  }
  return rest;
}

void SceneChannels::Write(const Pose& pose) {
  for (size_t index = 0; index < targets.size(); ++index) {
    if (targets[index].object) WriteTarget(targets[index], index * kPartCount, pose);
  }
  // Kept until all targets are done, because WriteTarget compares against the pose of the previous
  // call.
  written = pose;
}

void SceneChannels::WriteTarget(const Target& target, size_t firstChannel, const Pose& pose) const {
  // Copies the parts that need writing, from `first` on, and tells whether there were any.
  const auto take = [&](Part first, std::initializer_list<float*> values) {
    bool any = false;
    for (size_t part = first; float* value : values) {
      const size_t channel = firstChannel + part;
      // Skips parts that no clip keys and parts whose number is the same as last time, so what
      // other code sets there stays. The first Write finds `written` empty and takes every keyed
      // part. The channel is worked out before `part` moves on, so both tests concern the same
      // part.
      if (!target.keyed[part++] || (!written.empty() && written[channel].value == pose[channel].value))
        continue;
      *value = pose[channel].value;
      any = true;
    }
    return any;
  };

  SceneObject& object = *target.object;
  // Starts from where the object is now and replaces only the parts taken: if x alone is keyed, y
  // and z go back as they were read.
  if (Vec3 at = PlaceOf(object); take(kX, {&at.x, &at.y, &at.z})) SetPlace(object, at);
  if (Vec3 angles = object.LocalEulerAngles(); take(kTurn, {&angles.z})) object.SetLocalEulerAngles(angles);
  if (Vec3 scale = object.LocalScale(); take(kScaleX, {&scale.x, &scale.y})) object.SetLocalScale(scale);
  if (const Ref<ITinted> tinted = object.Get<ITinted>()) {
    if (Color color = tinted->GetColor(); take(kRed, {&color.r, &color.g, &color.b, &color.a})) {
      tinted->SetColor(color);
    }
  }
  // Comes last, so an object that is switched on here already has its new place, scale and color.
  if (float active = 0; take(kActive, {&active})) object.SetActive(active != 0);
}

}  // namespace morvane
