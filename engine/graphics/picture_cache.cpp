#include "engine/graphics/picture_cache.h"

#include <malloc.h>

#include <utility>

#include "engine/content/content_library.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/core/workers.h"
#include "engine/graphics/picture.h"
#include "engine/pixels/svg.h"

namespace morvane {
namespace {

constexpr double kSecondsBetweenReleases = 0.25;

PerRun<PictureCache> cache;

std::shared_ptr<Picture> ReadPicture(std::string_view name) {
  const std::optional<std::filesystem::path> file =
      ContentLibrary::Current().Find(PictureCache::FileOf(name));
  const std::optional<ViewBox> box = file ? ReadViewBox(ReadFile(*file).value_or("")) : std::nullopt;
  if (!box) {
    Log::Error("Image \"{}\" is {}", name, file ? "damaged: it is no SVG drawing with a viewBox" : "missing");
    return nullptr;
  }
  const Vec2 bottomLeft{box->topLeft.x, -box->topLeft.y - box->size.y};
  return std::make_shared<Picture>(std::string(name), *file, Rect{bottomLeft, bottomLeft + box->size});
}

}  // namespace

PictureCache& PictureCache::Current() {
  return *cache;
}

std::string PictureCache::FileOf(std::string_view name) {
  return fmt::format("art/{}.svg", name);
}

std::shared_ptr<Picture> PictureCache::Find(std::string_view name) {
  auto found = pictures.find(name);
  if (found == pictures.end()) found = pictures.emplace(name, ReadPicture(name)).first;
  return found->second;
}

bool PictureCache::IsBusy() const {
  return std::ranges::any_of(pictures,
                             [](const auto& entry) { return entry.second && entry.second->IsBusy(); });
}

void PictureCache::ReleaseIdle() {
  if (Time::Real() < nextRelease) return;
  nextRelease = Time::Real() + kSecondsBetweenReleases;
  for (const auto& [name, picture] : pictures) {
    if (picture) picture->ReleaseIdle(picture.use_count() > 1);
  }
  if (IsBusy()) {
    hasRasterised = true;
  } else if (std::exchange(hasRasterised, false)) {
    GiveFreedMemoryBack();
  }
}

// Each worker allocates from a heap of its own, which keeps what a raster freed there for the next raster
// on that thread, and a texture freed on the main thread goes back to the heap that made it. Once the
// workers are idle, that is given back to the system. The blocks of a large picture go back as they are
// freed (`GiveLargeBlocksBack`); this is for the smaller ones, of small pictures and of the rasteriser's own
// work, which stay in the heaps as holes between blocks in use. Each is needed: the drawn game's peak over a
// few levels and the map is 54 to 58 MiB above the bare loop's with both, 60 to 65 without this, and about 85
// without the other.
void PictureCache::GiveFreedMemoryBack() {
#ifdef __GLIBC__
  Workers::Run([] { malloc_trim(0); });
#endif
}

}  // namespace morvane
