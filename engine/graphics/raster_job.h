#pragma once

#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>

#include "engine/pixels/bitmap.h"

namespace morvane {

// Reads a drawing and rasterises it, once, on whichever thread gets there first.
class RasterJob {
 public:
  RasterJob(std::filesystem::path file, glm::ivec2 size) : file(std::move(file)), size(size) {}

  // Returns when the job is done, by this thread or by another.
  void Run();

  bool IsDone() const { return done; }
  glm::ivec2 Size() const { return size; }

  // These two are for a job that is done. A drawing that cannot be read gives one clear pixel.
  Bitmap TakePixels() { return std::move(pixels); }
  const std::string& Fault() const { return fault; }

 private:
  const std::filesystem::path file;
  const glm::ivec2 size;
  std::once_flag once;
  std::atomic<bool> done = false;
  Bitmap pixels;
  std::string fault;
};

}  // namespace morvane
