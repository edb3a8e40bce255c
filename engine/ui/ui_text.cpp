/*
 * Turns tagged markup into styled characters and a layout, then paints, measures and finds links
 * from those two. Both are cached: the parsed text until SetText replaces the markup, the layout
 * until a setter drops it or the format made from the fields and the rectangle differs. Painting,
 * ink and links share one corner as origin, so what is drawn and what can be touched agree.
 */
#include "engine/ui/ui_text.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/content/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text_painter.h"

namespace morvane {
namespace {

constexpr float kDefaultShrinkLimit = 0.55f;
// Links are small for a finger, so they reach this much of the text's size beyond their line.
constexpr float kLinkReach = 0.15f;

}  // namespace

void UiText::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Optional("text", markup);
  fields.Optional("font", fontName);
  fields.Optional("size", size).Check([this] { return size > 0 ? "" : "must be above 0"; });
  fields.Optional("minSize", minSize);
  fields.Optional("align", align);
  fields.Optional("wrap", wrap);
  fields.Optional("bold", bold);
  fields.Optional("lineSpacing", lineSpacing);
  fields.Optional("outline", outline);
  fields.Optional("outlineColor", outlineColor);
  fields.Optional("fitHeight", fitHeight);
  fields.Optional("onLinkClicked", onLinkClicked);
  fields.Method("SetText", this, &UiText::SetText);
}

void UiText::SetText(std::string value) {
  // The same text again leaves a partial reveal as it is, because the count of visible characters
  // is reset only below.
  if (value == markup) return;
  markup = std::move(value);
  visibleCharacters = kAllCharacters;
  // Has to come before Changed, which may lay the text out at once through FitHeight and would
  // then use the old characters.
  parsed.reset();
  Changed();
}

void UiText::SetFont(std::string name) {
  fontName = std::move(name);
  Changed();
}

void UiText::SetSize(float value) {
  size = value;
  Changed();
}

const TextLayout& UiText::Layout() const {
  const TextFormat format = Format();
  // The format is compared because the rectangle can change without a call of Changed. The font's
  // name is not put into it, so SetFont has to drop the layout itself.
  if (!layout || format != laidOutFor) {
    layout = LayOutText(Parsed(), Font::Get(fontName), format);
    laidOutFor = format;
  }
  return *layout;
}

std::optional<std::string> UiText::LinkAt(Vec2 screenPosition) const {
  return LinkAtPoint(ScreenToLocal(screenPosition));
}

std::optional<Vec2> UiText::LinkPosition(std::string_view id) const {
  const RichText& text = Parsed();
  for (size_t i = 0; i < text.styles.size(); ++i) {
    const std::optional<size_t> link = text.styles[i].link;
    if (!link || text.links[*link] != id) continue;
    // The centre of the link's first character, not of the whole link, which may run over several
    // lines.
    return View::Current().WorldToScreen(Vec2(Self().ToWorld(Vec3(CharacterArea(i).Center(), 0))));
  }
  return std::nullopt;
}

void UiText::Paint(DrawList& list, const Mat4& toScreen, Color tint) {
  const Rect area = Area();
  const bool bounded = area.Width() > 0 && area.Height() > 0;
  // Letters may stick out, so the area is tested with one text size more on each side: 100 by 40
  // at size 28 is tested as 156 by 96. A text without bounds is painted untested.
  if (bounded && !list.IsVisible(toScreen, Rect::Around(area.Center(), area.Size() + 2 * size))) return;

  PaintText(list, glm::translate(toScreen, Vec3(Corner(), 0)), Parsed(), Layout(), Font::Get(fontName),
            {.color = GetColor(),
             .outlineColor = outlineColor,
             .tint = tint,
             .outline = outline / size,
             .visibleCharacters = visibleCharacters});
}

void UiText::OnPressEnded(Vec2 position, bool over) {
  if (!over) return;
  // The link is looked up where the press ends, not where it began. The id is a copy, so a handler
  // may set another text.
  if (const std::optional<std::string> id = LinkAt(position)) onLinkClicked.Raise(*id);
}

const RichText& UiText::Parsed() const {
  if (!parsed) parsed = ParseRichText(bold ? "<b>" + markup : markup);
  return *parsed;
}

TextFormat UiText::Format() const {
  const Vec2 box = Area().Size();
  // A height of 0 is unlimited room. With fitHeight the layout therefore does not depend on the
  // height that FitHeight sets from it, and a minSize equal to the size rules out shrinking.
  // Otherwise size 28 without a minSize may go down to 15.4.
  return {.box = {box.x, fitHeight ? 0 : box.y},
          .size = size,
          .minSize = fitHeight ? size : minSize.value_or(size * kDefaultShrinkLimit),
          .wrap = wrap,
          .lineSpacing = lineSpacing,
          .alignment = {ShareOf(align).x, fitHeight ? 1 : ShareOf(align).y}};
}

Vec2 UiText::Corner() const {
  const Rect area = Area();
  return {area.min.x, area.max.y};
}

std::optional<Rect> UiText::InkArea() const {
  std::optional<Rect> ink;
  const TextLayout& layout = Layout();
  for (size_t i = 0; i < VisibleCharacters(); ++i) {
    const PlacedCharacter& placed = layout.characters[i];
    const Vec2 origin = Corner() + placed.origin;
    // The outline shrinks with its letter: 2 units at size 28 become 1 on a letter placed at size
    // 14.
    const float rim = outline * placed.size / size;
    const Rect letter{origin + Vec2(-rim, (kLineAscent - kLineHeight) * placed.size - rim),
                      origin + Vec2(placed.advance + rim, kLineAscent * placed.size + rim)};
    ink = ink ? Rect{glm::min(ink->min, letter.min), glm::max(ink->max, letter.max)} : letter;
  }
  return ink;
}

Rect UiText::CharacterArea(size_t index) const {
  const PlacedCharacter& placed = Layout().characters[index];
  const Vec2 origin = Corner() + placed.origin;
  // The reach grows with the placed size, 3 units at size 20. The advance is already in canvas
  // units, so it stays outside the scaling.
  return {origin + Vec2(-kLinkReach, kLineAscent - kLineHeight - kLinkReach) * placed.size,
          origin + Vec2(placed.advance, 0) + Vec2(kLinkReach, kLineAscent + kLinkReach) * placed.size};
}

// Where the reach of two links meets, the nearer one has it.
std::optional<std::string> UiText::LinkAtPoint(Vec2 point) const {
  const RichText& text = Parsed();
  if (text.links.empty()) return std::nullopt;
  std::optional<std::string> nearest;
  float nearestDistance = std::numeric_limits<float>::max();
  // Hidden characters are left out, so a link cannot be touched before it is revealed.
  for (size_t i = 0; i < VisibleCharacters(); ++i) {
    const std::optional<size_t> link = text.styles[i].link;
    if (!link) continue;
    const Rect area = CharacterArea(i);
    const float distance = glm::distance(area.Center(), point);
    if (!area.Contains(point) || distance >= nearestDistance) continue;
    nearest = text.links[*link];
    nearestDistance = distance;
  }
  return nearest;
}

void UiText::Changed() {
  layout.reset();
  // Before the component is live the rectangle is left alone, and OnEnable fits it later.
  if (Live()) FitHeight();
}

void UiText::FitHeight() {
  if (!fitHeight) return;
  if (const Ref<RectTransform> rect = Self().Get<RectTransform>()) rect->SetLength(1, Layout().extent.y);
}

}  // namespace morvane
