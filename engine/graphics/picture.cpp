#include "engine/graphics/picture.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/workers.h"
#include "engine/graphics/raster_job.h"
#include "engine/graphics/screen.h"

namespace morvane {
namespace {

// Inked art turns and sits between pixels, and stays crisp only with texels to spare. Backdrops do neither,
// and are where the memory goes; nor does a small drawing stretched over the screen, such as a shade.
constexpr float kOversampling = 1.5f;
constexpr float kLargestOversampledArea = 400 * 400;

// A texture is sharp while its scale is within these multiples of the ideal one.
constexpr float kCoarsestSharp = 0.85f;
constexpr float kFinestSharp = 1.4f;

constexpr float kShortestLongSide = 16;
constexpr float kMostScreensOfArea = 5;

// How long a texture that nothing draws is kept: a picture's latest one while it has handles, and any other.
constexpr double kSecondsKeptInUse = 60;
constexpr double kSecondsKeptSpare = 1.5;

float AreaOf(Vec2 size) {
  return size.x * size.y;
}

}  // namespace

Picture::Picture(std::string name, std::filesystem::path file, Rect pixelBounds)
    : name(std::move(name)), file(std::move(file)), pixelBounds(pixelBounds) {}

Picture::Picture(TexturePtr texture)
    : pixelBounds(Rect::Around({0, 0}, Vec2(texture->Size()))), fixedTexture(std::move(texture)) {}

TexturePtr Picture::Request(float shownScale) {
  if (fixedTexture) return fixedTexture;
  CollectJob();

  const float ideal = IdealScale(shownScale);
  Raster* nearest = Nearest(ideal);
  const bool isSharp =
      nearest && nearest->scale >= ideal * kCoarsestSharp && nearest->scale <= ideal * kFinestSharp;
  if (!isSharp && !job) StartJob(ideal);
  if (!nearest) return nullptr;
  nearest->lastUsed = Time::Real();
  return nearest->texture;
}

bool Picture::IsBusy() const {
  return job && !job->IsDone();
}

int Picture::PendingPixels() const {
  return job ? job->Size().x * job->Size().y : 0;
}

void Picture::Finish() {
  if (job) job->Run();
  CollectJob();
}

void Picture::ReleaseIdle(bool hasHandles) {
  CollectJob();
  double latest = 0;
  for (const Raster& raster : rasters) latest = std::max(latest, raster.lastUsed);
  std::erase_if(rasters, [&, now = Time::Real()](const Raster& raster) {
    const bool isInUse = hasHandles && raster.lastUsed == latest;
    return now - raster.lastUsed > (isInUse ? kSecondsKeptInUse : kSecondsKeptSpare);
  });
}

float Picture::IdealScale(float shownScale) const {
  const Vec2 size = pixelBounds.Size();
  const float longSide = std::max(size.x, size.y);
  const bool isInked = AreaOf(size) <= kLargestOversampledArea &&
                       AreaOf(size) * shownScale * shownScale < AreaOf(Screen::Size());
  const float wanted = isInked ? shownScale * kOversampling : shownScale;
  const float largest = std::min(Bitmap::kLongestSide / longSide,
                                 std::sqrt(kMostScreensOfArea * AreaOf(Screen::Size()) / AreaOf(size)));
  return std::max(kShortestLongSide / longSide, std::min(largest, wanted));
}

Picture::Raster* Picture::Nearest(float scale) {
  // Measured from the middle of the sharp range, so that a sharp texture always wins.
  const float middle = scale * std::sqrt(kCoarsestSharp * kFinestSharp);
  const auto nearest = std::ranges::min_element(rasters, {}, [middle](const Raster& raster) {
    return std::max(raster.scale / middle, middle / raster.scale);
  });
  return nearest == rasters.end() ? nullptr : &*nearest;
}

void Picture::StartJob(float scale) {
  const glm::ivec2 size = glm::max(glm::ivec2(glm::round(pixelBounds.Size() * scale)), 1);
  job = std::make_shared<RasterJob>(file, size);
  jobScale = scale;
  Workers::Run([job = job] { job->Run(); });
}

void Picture::CollectJob() {
  if (!job || !job->IsDone()) return;
  if (!hasBeenRasterised && !job->Fault().empty()) {
    Log::Error("Image \"{}\" is damaged: {}", name, job->Fault());
  }
  hasBeenRasterised = true;
  rasters.push_back({jobScale, MakeTexture(job->TakePixels()), Time::Real()});
  job.reset();
}

}  // namespace morvane
