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
// workers are idle, that is given back to the system.
void PictureCache::GiveFreedMemoryBack() {
#ifdef __GLIBC__
  Workers::Run([] { malloc_trim(0); });
#endif
}

}  // namespace morvane
