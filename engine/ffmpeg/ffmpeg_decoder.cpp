/*
 * Turns a video file into timed RGBA bitmaps through FFmpeg. Opening it picks the main picture
 * stream and sets up a codec for it. Each request for a frame asks the codec for a picture, feeds
 * it packets while it wants more, and converts what comes out. The packet, frame and scaler are
 * reused from one picture to the next, so calls build on each other's state, and rewinding resets
 * the codec as well as the position in the file.
 */
#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/video/video_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace morvane {
namespace {

// Videos come from the network. Formats such as playlists could make FFmpeg open other files or addresses.
constexpr const char* kAllowedFormats = "mov,matroska";

// The scaler works on whole vectors, and may write this far past the end of the last row.
constexpr std::size_t kSparePixels = 16;

// The functions that take an address do so to null the pointer; here that is only the parameter's
// copy.
struct Deleter {
  void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
  void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
  void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};

template <typename T>
using Owned = std::unique_ptr<T, Deleter>;

// A negative number is an error and is thrown as its text. Others are passed on, since they may
// carry a value such as a stream's index.
int Checked(int result) {
  if (result >= 0) return result;
  std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
  av_strerror(result, text.data(), text.size());
  throw std::runtime_error(text.data());
}

Owned<AVFormatContext> OpenFile(const std::filesystem::path& file) {
  AVDictionary* options = nullptr;
  av_dict_set(&options, "protocol_whitelist", "file", 0);
  av_dict_set(&options, "format_whitelist", kAllowedFormats, 0);
  AVFormatContext* format = nullptr;
  // The prefix keeps a colon in the file's name from being read as the end of a protocol.
  const int result = avformat_open_input(&format, ("file:" + file.string()).c_str(), nullptr, &options);
  // FFmpeg leaves the options it did not use in the dictionary, so it is freed before the check,
  // which may throw.
  av_dict_free(&options);
  Checked(result);
  return Owned<AVFormatContext>(format);
}

// Decodes a file's main video stream.
class FfmpegDecoder final : public VideoDecoder {
 public:
  explicit FfmpegDecoder(const std::filesystem::path& file) : format(OpenFile(file)) {
    // Some files say too little in their header, so this reads ahead to fill in the streams'
    // parameters.
    Checked(avformat_find_stream_info(format.get(), nullptr));
    const AVCodec* kind = nullptr;
    // Throws when the file has no video stream or no decoder for it; otherwise `kind` is set to
    // that decoder.
    stream =
        format->streams[Checked(av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &kind, 0))];
    codec.reset(avcodec_alloc_context3(kind));
    Checked(avcodec_parameters_to_context(codec.get(), stream->codecpar));
    Checked(avcodec_open2(codec.get(), kind, nullptr));
    if (std::max(codec->width, codec->height) > Bitmap::kLongestSide) {
      throw std::runtime_error("Its pictures are too large");
    }
  }

  float Duration() const override {
    // An unknown duration is a negative marker and becomes 0. A duration of 2500000 units gives
    // 2.5 seconds.
    return static_cast<float>(std::max<std::int64_t>(format->duration, 0)) / AV_TIME_BASE;
  }

  std::optional<VideoFrame> NextFrame() override {
    int result = 0;
    while ((result = avcodec_receive_frame(codec.get(), frame.get())) == AVERROR(EAGAIN)) FeedPacket();
    // The end of the stream and a decoding error both end the video here.
    if (result < 0) return std::nullopt;

    // Gives back the same scaler while size and format stay the same, and otherwise frees it and
    // makes another, so ownership is handed over first.
    scaler.reset(sws_getCachedContext(scaler.release(), frame->width, frame->height,
                                      static_cast<AVPixelFormat>(frame->format), frame->width, frame->height,
                                      AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler) return std::nullopt;
    return VideoFrame{ConvertFrame(), FrameTime()};
  }

  void Rewind() override {
    av_seek_frame(format.get(), stream->index, StartStamp(), AVSEEK_FLAG_BACKWARD);
    // Drops pictures from before the seek. It also ends the draining begun at the end of the file,
    // during which the codec takes no more packets.
    avcodec_flush_buffers(codec.get());
  }

 private:
  // At the end of the file this makes the codec give up the frames that it holds back.
  void FeedPacket() {
    if (av_read_frame(format.get(), packet.get()) < 0) {
      avcodec_send_packet(codec.get(), nullptr);
      return;
    }
    // Packets of other streams, such as sound, are dropped, and the loop in `NextFrame` asks for
    // another.
    if (packet->stream_index == stream->index) avcodec_send_packet(codec.get(), packet.get());
    av_packet_unref(packet.get());
  }

  Bitmap ConvertFrame() const {
    Bitmap bitmap;
    bitmap.size = {frame->width, frame->height};
    const std::size_t count = static_cast<std::size_t>(frame->width) * frame->height;
    bitmap.pixels.resize(count + kSparePixels);
    // RGBA is packed into one plane, so the other three pointers and strides stay null and zero.
    const std::array<std::uint8_t*, 4> planes{&bitmap.pixels.front().r};
    const std::array<int, 4> strides{frame->width * static_cast<int>(sizeof(Pixel))};
    sws_scale(scaler.get(), frame->data, frame->linesize, 0, frame->height, planes.data(), strides.data());
    bitmap.pixels.resize(count);
    return bitmap;
  }

  std::int64_t StartStamp() const { return stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time; }

  // With a time base of 1/90000, a start of 9000 and a stamp of 99000, the frame's time is 1
  // second.
  float FrameTime() const {
    if (frame->best_effort_timestamp == AV_NOPTS_VALUE) return 0;
    const double stamp =
        static_cast<double>(frame->best_effort_timestamp) - static_cast<double>(StartStamp());
    return static_cast<float>(stamp * av_q2d(stream->time_base));
  }

  Owned<AVFormatContext> format;
  // Belongs to `format`, which frees it.
  AVStream* stream = nullptr;
  Owned<AVCodecContext> codec;
  Owned<AVPacket> packet{av_packet_alloc()};
  Owned<AVFrame> frame{av_frame_alloc()};
  Owned<SwsContext> scaler;
};

}  // namespace

void MorvaneOpenVideo(const std::filesystem::path& file, std::unique_ptr<VideoDecoder>& decoder) {
  // Applies to FFmpeg in the whole process. Failures to open are thrown, and `decoder` then keeps
  // what it held.
  av_log_set_level(AV_LOG_QUIET);
  decoder = std::make_unique<FfmpegDecoder>(file);
}

}  // namespace morvane
