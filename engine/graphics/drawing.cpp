/*
 * Runs the drawing of a frame: the live renderers fill one shared list, which is presented unless
 * it is held back for missing pictures. Start installs the device and registers this step with the
 * frame loop. Capture fills the same list but waits for the pictures, skips the hold, and hands
 * the result to the device it is given.
 */
#include "engine/graphics/drawing.h"

#include "engine/core/backend.h"
#include "engine/core/frame.h"
#include "engine/core/guard.h"
#include "engine/core/time.h"
#include "engine/graphics/picture_cache.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/scenes.h"

namespace morvane {
namespace {

// While a picture is being rasterised the last frame stays up, for at most this many seconds.
constexpr double kLongestHold = 0.5;

struct DrawingState {
  DrawList list;
  std::optional<double> holdingSince;
  // The search for them, kept as long as the scenes stay as they were.
  std::vector<Ref<Renderer>> renderers;
  std::optional<uint64_t> foundAt;
};

PerRun<DrawingState> state;

const std::vector<Ref<Renderer>>& Renderers() {
  // foundAt starts empty, which equals no revision, so the first call always searches.
  if (state->foundAt != Scenes::Revision()) {
    state->renderers = Scenes::FindAll<Renderer>();
    state->foundAt = Scenes::Revision();
  }
  return state->renderers;
}

DrawList& Collect(DrawList::Patience patience) {
  PictureCache::Current().ReleaseIdle();
  DrawList& list = state->list;
  list.Reset(View::Current(), patience);
  for (const Ref<Renderer>& renderer : Renderers()) {
    if (!renderer || !renderer->Live()) continue;
    Guarded(renderer, [&] {
      list.Begin(renderer->Key());
      renderer->Draw(list);
    });
  }
  return list;
}

bool ShouldHoldBack(const DrawList& list) {
  std::optional<double>& since = state->holdingSince;
  if (!list.MissesPictures()) {
    since.reset();
    return false;
  }
  // The start time is kept until a list is complete. After a hold that began at 10.0 seconds,
  // frames from 10.5 on are presented with gaps, and no second hold starts before the pictures
  // have caught up.
  if (!since) since = Time::Real();
  return Time::Real() - *since < kLongestHold;
}

void DrawFrame() {
  DrawList& list = Collect(DrawList::Patience::KeepPace);
  if (ShouldHoldBack(list)) return;
  Texture::FrameDrawn();
  Backend<RenderDevice>::Get().Present(list.Finish());
}

}  // namespace

void Drawing::Start(std::shared_ptr<RenderDevice> device) {
  Backend<RenderDevice>::Install(std::move(device));
  Frame::Draw.Add(&DrawFrame);
}

bool Drawing::IsOn() {
  return Backend<RenderDevice>::Find() != nullptr;
}

void Drawing::PreloadShown() {
  if (!IsOn()) return;
  for (const Ref<Renderer>& renderer : Scenes::FindAll<Renderer>()) {
    if (renderer && renderer->Live()) Guarded(renderer, [&renderer] { renderer->PreloadShown(); });
  }
}

Bitmap Drawing::Capture(RenderDevice& device) {
  return device.Capture(Collect(DrawList::Patience::WaitForPictures).Finish());
}

}  // namespace morvane
