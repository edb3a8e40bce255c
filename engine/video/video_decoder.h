#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/pixels/bitmap.h"

namespace morvane {

struct VideoFrame {
  Bitmap pixels;
  float time = 0;  // In seconds from the start of the video.
};

// The pictures of a video file, in order. It can be used from any thread, but from one at a time.
class VideoDecoder {
 public:
  virtual ~VideoDecoder() = default;

  // Loads the decoding module at first use, because FFmpeg's libraries would slow down every start. Throws
  // when the module or the file cannot be opened.
  static std::unique_ptr<VideoDecoder> Open(const std::filesystem::path& file);

  virtual float Duration() const = 0;

  // Nothing at the end of the file, or of what can be read of it.
  virtual std::optional<VideoFrame> NextFrame() = 0;
  virtual void Rewind() = 0;
};

// All that the decoding module exports.
extern "C" void MorvaneOpenVideo(const std::filesystem::path& file, std::unique_ptr<VideoDecoder>& decoder);

}  // namespace morvane
