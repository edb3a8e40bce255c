/*
 * Turns the numbers of a pose into placements, colours and picture names, and hands out the
 * numbers that clips key. A bone or slot owns a run of consecutive channels from its
 * `firstChannel`, and `Bind` leads from a keyed name and property into that run. A picture is
 * keyed as its index in `pictures`, which `PictureName` turns back into a name and `Locate` into a
 * drawing.
 */
#include "engine/animation/skeleton/figure.h"

#include <algorithm>
#include <array>

#include "engine/content/content_library.h"

namespace morvane {
namespace {

// These two come first among the pictures.
constexpr int kRestPicture = 0;
constexpr std::array kSpecialPictures{"rest", "none"};

constexpr std::array<KeyableProperty, 7> kBoneProperties{{
    {"x", ValueForm::Number, Bone::kX},
    {"y", ValueForm::Number, Bone::kY},
    {"move", ValueForm::Pair, Bone::kX},
    {"turn", ValueForm::Number, Bone::kTurn},
    {"scaleX", ValueForm::Number, Bone::kScaleX},
    {"scaleY", ValueForm::Number, Bone::kScaleY},
    {"scale", ValueForm::Scale, Bone::kScaleX},
}};

constexpr std::array<KeyableProperty, 4> kSlotProperties{{
    {"color", ValueForm::Color, Slot::kRed},
    {"alpha", ValueForm::Number, Slot::kAlpha},
    {"image", ValueForm::Picture, Slot::kPicture},
    {"order", ValueForm::Number, Slot::kOrder},
}};

bool DrawingExists(const std::string& name) {
  return ContentLibrary::Current().Find("art/" + name + ".svg").has_value();
}

}  // namespace

Mat4 Placement::Matrix() const {
  const float cosine = std::cos(glm::radians(turn));
  const float sine = std::sin(glm::radians(turn));
  // Scales first, then turns, then moves. With a turn of 90 and a scale of (2, 1), the x axis ends
  // up at about (0, 2).
  return {Vec4(cosine * scale.x, sine * scale.x, 0, 0), Vec4(-sine * scale.y, cosine * scale.y, 0, 0),
          Vec4(0, 0, 1, 0), Vec4(at, 0, 1)};
}

// Offsets and turns are added and scales multiplied, so channels at 0, 0, 0, 1, 1 give `rest`
// itself. A rest scale of 2 with a channel at 0.5 gives 1.
Placement Bone::In(const Pose& pose) const {
  const auto part = [&](Part which) { return pose[firstChannel + which].value; };
  return {rest.at + Vec2(part(kX), part(kY)), rest.turn + part(kTurn),
          rest.scale * Vec2(part(kScaleX), part(kScaleY))};
}

// Eases may overshoot, and a colour may not.
Color Slot::ColorIn(const Pose& pose) const {
  const auto part = [&](Part which) { return std::clamp(pose[firstChannel + which].value, 0.0f, 1.0f); };
  return tint * Color{part(kRed), part(kGreen), part(kBlue), part(kColorAlpha) * part(kAlpha)};
}

Figure::Figure() {
  // The root must be the first bone: it alone gets no parent, and later ones hang on index 0 by
  // default.
  AddBone("root");
  for (const char* name : kSpecialPictures) pictures.push_back({Node::Kind::Plain, name});
}

std::optional<Binding> Figure::Bind(std::string_view target, std::string_view property) {
  if (const int bone = FindBone(target); bone >= 0) {
    // A bone and a slot may share a name. A property that the bone lacks, such as `image`, then
    // falls through to the slot.
    if (const auto binding = BindAmong(kBoneProperties, property, bones[bone].firstChannel)) return binding;
  }
  const Slot* slot = FindSlot(target);
  return slot ? BindAmong(kSlotProperties, property, slot->firstChannel) : std::nullopt;
}

float Figure::NumberOfPicture(const Node& name) {
  const auto number = std::ranges::find(pictures, name.Text(), &Node::text) - pictures.begin();
  // New names go to the end, so numbers that clips already hold stay valid.
  if (number == std::ssize(pictures)) pictures.push_back(name);
  return static_cast<float>(number);
}

int Figure::FindBone(std::string_view name) const {
  const auto found = std::ranges::find(bones, name, &Bone::name);
  return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

Slot* Figure::FindSlot(std::string_view name) {
  const auto found = std::ranges::find(slots, name, &Slot::name);
  return found == slots.end() ? nullptr : &*found;
}

const std::string& Figure::PictureName(const Slot& slot, float number) const {
  const auto index = static_cast<size_t>(number);
  // Number 0 stands for the slot's own picture, so one key of "rest" suits slots with different
  // pictures.
  return index == kRestPicture || index >= pictures.size() ? slot.picture : pictures[index].text;
}

std::string Figure::Locate(const std::string& pictureName) const {
  // A name with a slash is already a whole path and skips the folders. Otherwise the first folder
  // that has the drawing wins.
  if (pictureName.find('/') != std::string::npos) return pictureName;
  for (const std::string& folder : folders) {
    if (std::string drawing = folder + "/" + pictureName; DrawingExists(drawing)) return drawing;
  }
  return {};
}

void Figure::CheckPictures(size_t first, Reader& reader) const {
  for (const Node& name : std::span(pictures).subspan(std::max(first, kSpecialPictures.size()))) {
    if (DrawingExists(Locate(name.text))) continue;
    reader.Within("image", name, [&name] { name.Fail("no picture \"" + name.text + "\""); });
  }
}

}  // namespace morvane
