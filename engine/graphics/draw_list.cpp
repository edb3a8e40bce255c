/*
 * Collects one frame's textured triangles and sorts them into batches for the device. Reset comes
 * first and takes the view and the frame size. Each Begin or BeginMask then opens a group, whose
 * key, clip and mask state are copied into the pieces added until the next one. Adding projects
 * points to screen pixels, drops what cannot be seen, and appends vertices and then a piece that
 * refers to them. Finish sorts the pieces, not the vertices, and copies the vertices out in
 * drawing order.
 */
#include "engine/graphics/draw_list.h"

#include <algorithm>
#include <tuple>

#include "engine/graphics/picture.h"
#include "engine/graphics/screen.h"

namespace morvane {
namespace {

// A face or a puff that was not preloaded is rasterised in about a millisecond, which is less harm than a
// frame that comes late. This is how much of that one frame takes on.
constexpr int kMostPixelsRasterisedHere = 300 * 300;

constexpr std::array<int, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

std::array<Vec2, 4> CornersOf(Rect area) {
  return {area.min, Vec2(area.max.x, area.min.y), area.max, Vec2(area.min.x, area.max.y)};
}

std::array<Vec2, 4> ProjectCorners(const Mat4& toScreen, Rect area) {
  std::array<Vec2, 4> corners = CornersOf(area);
  for (Vec2& corner : corners) corner = Project(toScreen, corner);
  return corners;
}

auto RankOf(const SortKey& key) {
  // z is negated so that the further thing, with the greater z, comes first and is covered by
  // nearer ones.
  return std::tuple(key.pass, key.order, -key.z);
}

}  // namespace

void DrawList::Reset(const View& view, Patience newPatience) {
  worldToScreen = view.WorldToScreenMatrix();
  patience = newPatience;
  pixelsToRasteriseHere = kMostPixelsRasterisedHere;
  missesPictures = false;
  current = {};
  pieces.clear();
  vertices.clear();
  frame.size = {Screen::Width(), Screen::Height()};
  frame.background = ToPixel(view.background);
}

void DrawList::Begin(SortKey key) {
  current = {.key = key};
}

void DrawList::BeginMask() {
  current = {.isMask = true};
}

void DrawList::SetClip(std::optional<Rect> clip) {
  current.batch.state.clip = clip;
}

void DrawList::SetMaskInteraction(MaskInteraction interaction) {
  current.batch.state.maskInteraction = interaction;
}

void DrawList::AddImage(const Image& image, const Mat4& toScreen, Color tint) {
  AddImage(image, toScreen, image.Bounds(), tint);
}

void DrawList::AddImage(const Image& image, const Mat4& toScreen, Rect area, Color tint) {
  // Checked before the texture is asked for, so that an image outside the view neither costs
  // rasterising nor counts as a missing picture.
  if (tint.a <= 0 || !IsVisible(toScreen, area)) return;
  AddQuad(TextureFor(image, ScaleOf(toScreen) * area.Size()), toScreen, area, tint);
}

TexturePtr DrawList::TextureFor(const Image& image, Vec2 shownSize) {
  if (!image) return nullptr;
  Picture& picture = *image.picture;
  const float scale = image.ScaleToShowAs(shownSize);
  TexturePtr texture = picture.Request(scale);

  if (patience == Patience::WaitForPictures) {
    while (picture.PendingPixels() > 0) {
      picture.Finish();
      texture = picture.Request(scale);
    }
  } else if (!texture && picture.PendingPixels() <= pixelsToRasteriseHere) {
    // With 90000 pixels to spend on a frame, two pictures of 40000 pending pixels are finished
    // here and a third waits, as only 10000 are left. The cost is taken off before Finish, while
    // the pixels still count as pending.
    pixelsToRasteriseHere -= picture.PendingPixels();
    picture.Finish();
    texture = picture.Request(scale);
  }
  // An image without a picture has returned above, so it does not make the frame count as
  // incomplete.
  if (!texture) missesPictures = true;
  return texture;
}

const TexturePtr& DrawList::White() {
  if (!white) white = MakeTexture(Bitmap({1, 1}, {255, 255, 255, 255}));
  return white;
}

void DrawList::AddQuad(const TexturePtr& texture, const Mat4& toScreen, Rect area, Color tint, Rect uv) {
  const std::array<Vec2, 4> corners = ProjectCorners(toScreen, area);
  if (!texture || tint.a <= 0 || !IsVisible(corners)) return;

  const std::array<Vec2, 4> uvs = CornersOf(uv);
  const Pixel color = ToPixel(tint);
  for (const int index : kQuadIndices) AddVertex(corners[index], uvs[index], color);
  AddPiece(texture, kQuadIndices.size());
}

void DrawList::AddTriangles(const TexturePtr& texture, const Mat4& toScreen, std::span<const Vertex> mesh,
                            std::span<const int> indices) {
  transformed.clear();
  for (const Vertex& vertex : mesh) transformed.push_back(Project(toScreen, vertex.position));
  if (!texture || indices.empty() || !IsVisible(transformed)) return;

  for (const int index : indices) AddVertex(transformed[index], mesh[index].uv, ToPixel(mesh[index].color));
  AddPiece(texture, static_cast<int>(indices.size()));
}

bool DrawList::IsVisible(const Mat4& toScreen, Rect area) const {
  return IsVisible(ProjectCorners(toScreen, area));
}

// Tests the bounding box of the points, so a tilted shape may pass when only an empty corner of
// its box shows. With no points the box stays inside out and fails, and so does one without width
// or height.
bool DrawList::IsVisible(std::span<const Vec2> points) const {
  Vec2 low(INFINITY);
  Vec2 high(-INFINITY);
  for (const Vec2 point : points) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  const Rect screen{{0, 0}, Vec2(frame.size)};
  const Rect clip = current.batch.state.clip.value_or(screen);
  low = glm::max(low, glm::max(screen.min, clip.min));
  high = glm::min(high, glm::min(screen.max, clip.max));
  return low.x < high.x && low.y < high.y;
}

// Flips y, which runs up in screen pixels here but down in the device's vertices: on a frame 600
// high, 100 becomes 500.
void DrawList::AddVertex(Vec2 pixel, Vec2 uv, Pixel color) {
  // A device refuses a whole batch for one coordinate that rounding has pushed out of range.
  vertices.push_back({{pixel.x, static_cast<float>(frame.size.y) - pixel.y},
                      {std::clamp(uv.x, 0.0f, 1.0f), std::clamp(1 - uv.y, 0.0f, 1.0f)},
                      color});
}

void DrawList::AddPiece(const TexturePtr& texture, int vertexCount) {
  Batch& batch = pieces.emplace_back(current).batch;
  batch.state.texture = texture;
  // The vertices must already be in the list: with 18 there and a count of 6, the piece starts at
  // 12.
  batch.first = static_cast<int>(vertices.size()) - vertexCount;
  batch.count = vertexCount;
}

const RenderFrame& DrawList::Finish() {
  std::ranges::stable_sort(pieces, {},
                           [](const Piece& piece) { return std::pair(piece.isMask, RankOf(piece.key)); });

  frame.vertices.clear();
  frame.batches.clear();
  frame.masks.clear();
  for (const Piece& piece : pieces) {
    std::vector<Batch>& batches = piece.isMask ? frame.masks : frame.batches;
    // Only neighbours are joined, since merging across another state would change what covers
    // what: states A, A, B, A make three batches.
    if (batches.empty() || batches.back().state != piece.batch.state) {
      batches.push_back({piece.batch.state, static_cast<int>(frame.vertices.size())});
    }
    batches.back().count += piece.batch.count;
    const auto first = vertices.begin() + piece.batch.first;
    frame.vertices.insert(frame.vertices.end(), first, first + piece.batch.count);
  }
  return frame;
}

Vec2 ScaleOf(const Mat4& toScreen) {
  // These are the lengths of the matrix columns, so turning and mirroring leave the result
  // unchanged and cannot make it negative.
  return {glm::length(Vec2(toScreen[0])), glm::length(Vec2(toScreen[1]))};
}

}  // namespace morvane
