/*
 * Runs each video in one routine: a worker opens the file and decodes the first picture, then
 * further tasks fetch one frame at a time, which is shown when its time comes. A decoder that is
 * set means prepared, and wantsToPlay releases the routine from its wait. Stop ends the routine
 * and drops the decoder, but a task still decoding keeps its own share of it.
 */
#include "engine/video/video_player.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/workers.h"
#include "engine/graphics/drawing.h"

namespace morvane {
namespace {

struct OpenedVideo {
  std::shared_ptr<VideoDecoder> decoder;
  Bitmap firstPicture;
};

OpenedVideo Open(const std::string& file) {
  std::shared_ptr<VideoDecoder> decoder = VideoDecoder::Open(file);
  std::optional<VideoFrame> first = decoder->NextFrame();
  if (!first) throw std::runtime_error("It has no pictures");
  return {std::move(decoder), std::move(first->pixels)};
}

// The next frame that is not already past at `position`, or the last one. Skipping lets a slow game keep
// time.
std::optional<VideoFrame> FrameAfter(VideoDecoder& decoder, float position) {
  // With frames at 0.00, 0.04 and 0.08 and a position of 0.05, the one at 0.08 is returned, and
  // the caller waits for its time.
  std::optional<VideoFrame> frame = decoder.NextFrame();
  while (frame && frame->time < position) {
    std::optional<VideoFrame> later = decoder.NextFrame();
    if (!later) break;
    frame = std::move(later);
  }
  return frame;
}

}  // namespace

void VideoPlayer::Describe(Fields& fields) {
  fields.Optional("url", url);
  fields.Optional("isLooping", isLooping);
}

void VideoPlayer::SetUrl(std::string value) {
  if (value == url) return;
  Stop();
  url = std::move(value);
}

void VideoPlayer::Prepare() {
  if (!running.Running()) running = StartRoutine(Run());
}

void VideoPlayer::Play() {
  wantsToPlay = true;
  Prepare();
}

void VideoPlayer::Stop() {
  // This may be called from inside the routine, by Fail or by a handler, so the member is emptied
  // before the old handle is stopped.
  std::exchange(running, {}).Stop();
  decoder.reset();
  wantsToPlay = false;
}

void VideoPlayer::SetTargetTexture(TexturePtr texture) {
  target = std::move(texture);
  if (target && IsPrepared()) target->SetPixels(firstPicture);
}

// A handler of either event may stop the player, so a wait follows before anything else is touched.
Routine VideoPlayer::Run() {
  // The task gets a copy of the path, since SetUrl may change the member while the worker runs.
  const Task<OpenedVideo> opening = Workers::Run([file = url] { return Open(file); });
  co_await Until([&] { return opening.Done(); });
  if (opening.Failed()) co_return Fail(MessageOf(opening.Error()));

  // The decoder and the picture must be set before SetTargetTexture, which fills the texture only
  // if IsPrepared holds.
  decoder = std::move(opening.Result().decoder);
  firstPicture = std::move(opening.Result().firstPicture);
  SetTargetTexture(target ? target : MakeTexture({}));
  PrepareCompleted.Raise();
  for (;;) {
    co_await Until([this] { return wantsToPlay; });
    co_await PlayOnce();
    if (!isLooping) wantsToPlay = false;
  }
}

Routine VideoPlayer::PlayOnce() {
  position = 0;
  // The first pass rewinds, because opening has already taken a frame and an earlier round has
  // read to the end. Without drawing the loop is skipped, and only the duration is waited out.
  for (bool rewind = true; Drawing::IsOn(); rewind = false) {
    const auto decoding = Workers::Run([decoder = decoder, position = position, rewind] {
      if (rewind) decoder->Rewind();
      return FrameAfter(*decoder, position);
    });
    while (!decoding.Done()) co_await KeepTime();
    std::optional<VideoFrame>& frame = decoding.Result();
    if (!frame) break;
    while (position < frame->time) co_await KeepTime();
    if (target) target->SetPixels(std::move(frame->pixels));
  }
  while (position < decoder->Duration()) co_await KeepTime();
}

Routine VideoPlayer::KeepTime() {
  co_await NextFrame();
  // Time also runs on while a worker decodes, which is how FrameAfter comes to skip frames.
  position += Time::UnscaledDelta();
}

void VideoPlayer::Fail(const std::string& reason) {
  Stop();
  const std::string message = fmt::format("Cannot play the video \"{}\": {}", url, reason);
  if (!ErrorReceived.HasHandlers()) Log::Error("{}", message);
  ErrorReceived.Raise(message);
}

}  // namespace morvane
