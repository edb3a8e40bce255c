/*
 * Lets strokes thin out a picture through a mask of cells and reports once enough is gone. Until
 * the first touch the image is drawn directly; that touch rasterises it and builds the mask from
 * its alpha. Moves erase cells and mark the texture as stale, and the next Paint rebuilds it. The
 * share is compared with the threshold when the press ends.
 */
#include "engine/ui/scratch_card.h"

#include "engine/content/fields.h"
#include "engine/graphics/draw_list.h"
#include "engine/ui/ui_image.h"

namespace morvane {
namespace {

// The mask does not depend on the screen, so the same strokes erase the same share everywhere.
constexpr float kCellsPerUnit = 1.5f;
constexpr float kMostCellsAcross = 768;

Bitmap Masked(Bitmap picture, const ScratchMask& mask) {
  auto remaining = mask.Remaining().begin();
  for (Pixel& pixel : picture.pixels) {
    const int left = *remaining++;
    if (left == ScratchMask::kIntact) continue;
    const auto thinned = [left](uint8_t value) {
      return static_cast<uint8_t>(value * left / ScratchMask::kIntact);
    };
    // Colour and alpha shrink by the same factor, as premultiplied pixels need: 200 with 51 of 255
    // left becomes 40.
    pixel = {thinned(pixel.r), thinned(pixel.g), thinned(pixel.b), thinned(pixel.a)};
  }
  return picture;
}

}  // namespace

void ScratchCard::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Required("image", image);
  fields.Optional("brushRadius", brushRadius);
}

Rect ScratchCard::Area() const {
  return PictureArea(Self(), image);
}

void ScratchCard::SetErasing(Callback<> action, float threshold) {
  onComplete = std::move(action);
  erasedValueForComplete = threshold;
}

void ScratchCard::Paint(DrawList& list, const Mat4& toScreen, Color tint) {
  if (!mask) return list.AddImage(image, toScreen, Area(), GetColor() * tint);
  if (!scratched) scratched = MakeTexture(coating);
  // Rebuilding here and not in the stroke means that several moves between two draws cost one
  // upload.
  if (std::exchange(scratchedIsStale, false)) scratched->SetPixels(Masked(coating, *mask));
  list.AddQuad(scratched, toScreen, Area(), GetColor() * tint);
}

void ScratchCard::OnPressBegan(Vec2 position) {
  if (!mask) Coat();
  // Makes the first stroke start and end in the same cell, so that a mere tap rubs out a dot.
  lastCell = CellAt(position);
  OnPressMoved(position, true);
}

void ScratchCard::OnPressMoved(Vec2 position, bool /*over*/) {
  const Vec2 cell = CellAt(position);
  const float before = mask->ErasedShare();
  // The radius is turned from the card's units into cells: 36 on a card 300 wide with 450 cells
  // across is 54. The stroke starts where the last one ended, which leaves no gaps when the finger
  // is fast.
  mask->Erase(std::exchange(lastCell, cell), cell,
              brushRadius * static_cast<float>(mask->Size().x) / Area().Width());
  scratchedIsStale |= mask->ErasedShare() != before;
}

void ScratchCard::OnPressEnded(Vec2 /*position*/, bool /*over*/) {
  erasedShare = mask->ErasedShare();
  // The flag is set only once the threshold is passed, so earlier strokes that fall short do not
  // use up the event.
  if (erasedShare <= erasedValueForComplete || std::exchange(isEventFired, true)) return;
  onComplete();
}

void ScratchCard::Coat() {
  const Vec2 size = glm::max(Area().Size(), Vec2(1));
  // A card of 300 by 200 gets 450 by 300 cells. One of 1024 by 512 would exceed the limit, so its
  // factor drops to 0.75 and it gets 768 by 384.
  const glm::ivec2 cells =
      glm::ceil(size * std::min(kCellsPerUnit, kMostCellsAcross / std::max(size.x, size.y)));
  coating = image.Rasterise(cells);
  // Without its picture the card can still be rubbed away.
  if (coating.Empty()) coating = Bitmap(cells, ToPixel(kWhite));

  std::vector<uint8_t> thickness(coating.pixels.size());
  std::ranges::transform(coating.pixels, thickness.begin(), &Pixel::a);
  mask.emplace(coating.size, std::move(thickness));
}

Vec2 ScratchCard::CellAt(Vec2 screenPosition) const {
  const Vec2 share = (ScreenToLocal(screenPosition) - Area().min) / Area().Size();
  // The mask's rows run downwards while local y runs upwards, hence the flip.
  return Vec2(share.x, 1 - share.y) * Vec2(mask->Size());
}

}  // namespace morvane
