#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace morvane {

class Picture;

// The drawings that this run has named. Only their sizes are kept for good: their textures come and go.
class PictureCache {
 public:
  static PictureCache& Current();

  // "props/hammer" is in the content file "art/props/hammer.svg".
  static std::string FileOf(std::string_view name);

  // Null, and logged the first time, if there is no such drawing.
  std::shared_ptr<Picture> Find(std::string_view name);

  // Whether a worker is still rasterising anything.
  bool IsBusy() const;

  // Cheap enough to call every frame.
  void ReleaseIdle();

 private:
  static void GiveFreedMemoryBack();

  std::map<std::string, std::shared_ptr<Picture>, std::less<>> pictures;
  double nextRelease = 0;
  bool hasRasterised = false;  // Since the workers were last idle.
};

}  // namespace morvane
