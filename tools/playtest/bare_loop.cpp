/*
 * Replays recorded frames straight through SDL and measures how long they take, without the game
 * running. DrawCalls::Of reduces a RenderFrame to plain values, SaveFrames and LoadFrames carry
 * those through a file as raw memory, and BareLoop draws them in a window of its own. The
 * constructor opens the window and draws one frame; Replay draws all its frames once untimed, then
 * again against the clock. The textures are made on first use, kept in Sdl and filled with one
 * flat colour, so sizes and the order of calls follow the recording but the pictures do not.
 */
#include "tools/playtest/bare_loop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

#include "engine/core/files.h"
#include "engine/sdl/frame_fences.h"

namespace morvane::playtest {
namespace {

using Stopwatch = std::chrono::steady_clock;

// Copies the object's memory as it is, so T must be trivially copyable and hold no pointer that
// matters later. The file suits only a reader with the same type layouts and byte order.
template <class T>
void Write(std::string& out, const T& item) {
  out.append(reinterpret_cast<const char*>(&item), sizeof item);
}

// Overload resolution prefers this one for vectors, whose own bytes would be pointers. The count
// goes ahead of the items: three items of 8 bytes take sizeof(size_t) + 24 bytes.
template <class T>
void Write(std::string& out, const std::vector<T>& items) {
  Write(out, items.size());
  out.append(reinterpret_cast<const char*>(items.data()), items.size() * sizeof(T));
}

// The mirror of the vector's Write: first the count, then that many items in one block.
template <class T>
std::vector<T> Read(std::ifstream& in) {
  std::size_t count = 0;
  in.read(reinterpret_cast<char*>(&count), sizeof count);
  std::vector<T> items(count);
  in.read(reinterpret_cast<char*>(items.data()), static_cast<std::streamsize>(count * sizeof(T)));
  return items;
}

// The texture's address is kept as a number, only to tell textures apart: it neither keeps the
// texture alive nor may be followed. Without masks in the frame no call is marked as masked, which
// spares it the detour through a layer.
DrawCalls::Call CallOf(const Batch& batch, bool hasMasks) {
  DrawCalls::Call call{.textureSize = batch.state.texture->Size(),
                       .texture = reinterpret_cast<std::uintptr_t>(batch.state.texture.get()),
                       .first = batch.first,
                       .count = batch.count,
                       .clipped = batch.state.clip.has_value(),
                       .clip = batch.state.clip.value_or(Rect{}),
                       .masked = hasMasks && batch.state.maskInteraction != MaskInteraction::None};
  return call;
}

// Blending for colours already multiplied by their alpha: the source is added whole, and what lies
// below is scaled by 1 - alpha. A source of 0.3 with alpha 0.5 over 0.8 gives 0.3 + 0.4 = 0.7.
SDL_BlendMode Over() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace

// Without the batches that the device passes over: those of a texture with no pixels, which it has no copy
// of, and those shown only inside masks where the frame has none.
DrawCalls DrawCalls::Of(const RenderFrame& frame) {
  // The vertices are taken whole, even those of batches left out below, because each call's
  // `first` is an index into the full list.
  DrawCalls calls{.size = frame.size, .background = frame.background, .vertices = frame.vertices};
  const auto drawn = [](const Batch& batch) {
    const glm::ivec2 size = batch.state.texture->Size();
    return size.x > 0 && size.y > 0;
  };
  for (const Batch& batch : frame.batches) {
    const bool hidden =
        frame.masks.empty() && batch.state.maskInteraction == MaskInteraction::VisibleInsideMask;
    if (drawn(batch) && !hidden) calls.calls.push_back(CallOf(batch, !frame.masks.empty()));
  }
  for (const Batch& mask : frame.masks) {
    if (drawn(mask)) calls.masks.push_back(CallOf(mask, false));
  }
  return calls;
}

// On the disk once this returns: the bench saves frames between two timed stretches, and the system's writing
// them later would fall in the next.
void SaveFrames(const std::vector<DrawCalls>& frames, const std::filesystem::path& file) {
  std::string bytes;
  // Starts with the room for the number of frames. The three further counts for each frame are
  // those ahead of its vertices, calls and masks.
  std::size_t size = sizeof(std::size_t);
  for (const DrawCalls& frame : frames) {
    size += sizeof frame.size + sizeof frame.background + 3 * sizeof(std::size_t) +
            frame.vertices.size() * sizeof(DeviceVertex) +
            (frame.calls.size() + frame.masks.size()) * sizeof(DrawCalls::Call);
  }
  bytes.reserve(size);
  Write(bytes, frames.size());
  for (const DrawCalls& frame : frames) {
    // LoadFrames reads these fields in the same order, with nothing in the file to tell them
    // apart, so the two must change together.
    Write(bytes, frame.size);
    Write(bytes, frame.background);
    Write(bytes, frame.vertices);
    Write(bytes, frame.calls);
    Write(bytes, frame.masks);
  }
  WriteFileAtomically(file, bytes);
}

std::vector<DrawCalls> LoadFrames(const std::filesystem::path& file, std::size_t most) {
  std::ifstream in(file, std::ios::binary);
  std::size_t count = 0;
  in.read(reinterpret_cast<char*>(&count), sizeof count);
  std::vector<DrawCalls> frames;
  // Stops at the first failed read. The check after the loop then throws, so a frame cut short by
  // the end of the file is never returned.
  for (std::size_t read = 0; in && read < std::min(count, most); ++read) {
    DrawCalls& frame = frames.emplace_back();
    in.read(reinterpret_cast<char*>(&frame.size), sizeof frame.size);
    in.read(reinterpret_cast<char*>(&frame.background), sizeof frame.background);
    frame.vertices = Read<DeviceVertex>(in);
    frame.calls = Read<DrawCalls::Call>(in);
    frame.masks = Read<DrawCalls::Call>(in);
  }
  if (!in) throw std::runtime_error(fmt::format("Cannot read {}", file.string()));
  return frames;
}

// The window, its renderer, and the textures that the replayed frames draw with.
struct BareLoop::Sdl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::map<std::pair<int, int>, SDL_Texture*> textures;  // Of each size, and layers.
  // One for each of the game's, by where it was and its size, which it may have changed. Of one recording:
  // elsewhere a place means nothing.
  std::map<std::tuple<std::uintptr_t, int, int>, SDL_Texture*> ofTheGames;
  // Empty until the renderer exists, so nothing may be presented before the constructor has filled
  // it.
  std::optional<FrameFences> fences;

  // As the game's device does on a driver that shows nothing.
  void Present() {
    SDL_RenderPresent(renderer);
    fences->Presented();
  }

  void Finish() { fences->Finish(); }

  void ForgetTheGames() {
    for (const auto& [game, texture] : ofTheGames) SDL_DestroyTexture(texture);
    ofTheGames.clear();
  }

  SDL_Texture* Texture(glm::ivec2 size, SDL_TextureAccess access = SDL_TEXTUREACCESS_STATIC) {
    // Layers share the map with plain textures, told apart by 2^20 added to the height: a 1080 x
    // 1920 layer is kept under (1080, 1050496).
    SDL_Texture*& texture = textures[{size.x, size.y + (access == SDL_TEXTUREACCESS_TARGET ? 1 << 20 : 0)}];
    if (!texture) texture = Make(size, access);
    return texture;
  }

  // By size, calls with equally large textures share one, which leaves fewer changes of texture
  // between calls. Otherwise each recorded pair of address and size gets its own.
  SDL_Texture* TextureOf(const DrawCalls::Call& call, Textures kind) {
    if (kind == Textures::OfEachSize) return Texture(call.textureSize);
    SDL_Texture*& texture = ofTheGames[{call.texture, call.textureSize.x, call.textureSize.y}];
    if (!texture) texture = Make(call.textureSize, SDL_TEXTUREACCESS_STATIC);
    return texture;
  }

  SDL_Texture* Make(glm::ivec2 size, SDL_TextureAccess access) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, size.x, size.y);
    // Only static textures are filled here. A target gets its content when it is drawn into.
    if (access == SDL_TEXTUREACCESS_STATIC) {
      const std::vector<Pixel> pixels(static_cast<std::size_t>(size.x) * size.y, Pixel{200, 150, 100, 255});
      SDL_UpdateTexture(texture, nullptr, pixels.data(), size.x * static_cast<int>(sizeof(Pixel)));
    }
    SDL_SetTextureBlendMode(texture, Over());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);  // As the game's are sampled.
    return texture;
  }

  void Geometry(const DrawCalls& frame, const DrawCalls::Call& call, Textures kind) {
    constexpr int kStride = sizeof(DeviceVertex);
    // Position, colour and uv are read from the same interleaved vertices, hence one stride for
    // all three. With no index list, `count` vertices from `first` on are taken in threes as
    // triangles.
    const DeviceVertex& first = frame.vertices.at(call.first);
    SDL_RenderGeometryRaw(renderer, TextureOf(call, kind), &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                          call.count, nullptr, 0, 0);
  }

  // Takes things down in the reverse order of their making, as textures belong to the renderer and
  // the renderer to the window. It also runs when BareLoop's constructor throws halfway, hence the
  // null checks.
  ~Sdl() {
    fences.reset();
    for (const auto& [size, texture] : textures) SDL_DestroyTexture(texture);
    ForgetTheGames();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

BareLoop::BareLoop(glm::ivec2 size, const DrawCalls& first) : sdl(std::make_unique<Sdl>()) {
  // Has to come before the video starts, since SDL reads this hint as it sets up. It leaves SIGINT
  // and SIGTERM to the process.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
  sdl->window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                 SDL_WINDOW_OPENGL);
  if (!sdl->window) throw std::runtime_error(SDL_GetError());
  sdl->renderer = SDL_CreateRenderer(sdl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!sdl->renderer) throw std::runtime_error(SDL_GetError());
  sdl->fences.emplace();
  // Written before the frame is drawn, as the game's device writes its own.
  for (const auto* calls : {&first.masks, &first.calls}) {
    for (const DrawCalls::Call& call : *calls) sdl->TextureOf(call, Textures::OfEachOfTheGames);
  }
  Draw(first, Textures::OfEachOfTheGames);
  sdl->Finish();
}

// Defaulted here, where Sdl is a complete type, because the unique_ptr needs that to delete it.
BareLoop::~BareLoop() = default;

BareLoop::BareLoop(BareLoop&&) noexcept = default;

double BareLoop::Replay(const std::vector<DrawCalls>& frames, Textures kind) {
  // Makes the textures before the clock starts, as the game's are made before its frames.
  sdl->ForgetTheGames();
  for (const DrawCalls& frame : frames) Draw(frame, kind);
  // Closes the untimed round before the clock starts, as the call below closes the timed one
  // before the clock is read.
  sdl->Finish();
  const Stopwatch::time_point start = Stopwatch::now();
  for (const DrawCalls& frame : frames) {
    // Takes the window's events off the queue and drops them, so that they do not pile up over a
    // long replay.
    for (SDL_Event event; SDL_PollEvent(&event);) {
    }
    Draw(frame, kind);
  }
  sdl->Finish();
  return std::chrono::duration<double>(Stopwatch::now() - start).count();
}

// The same steps as the game's device: masks into a layer, a masked batch into another that the first cuts.
void BareLoop::Draw(const DrawCalls& frame, Textures kind) {
  SDL_Renderer* renderer = sdl->renderer;
  if (!frame.masks.empty()) {
    SDL_SetRenderTarget(renderer, sdl->Texture(frame.size, SDL_TEXTUREACCESS_TARGET));
    // The mask layer starts out fully transparent, so only the masks' own shapes leave anything in
    // it.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    for (const DrawCalls::Call& mask : frame.masks) sdl->Geometry(frame, mask, kind);
  }
  SDL_SetRenderTarget(renderer, nullptr);
  const SDL_Rect viewport{0, 0, frame.size.x, frame.size.y};
  SDL_RenderSetViewport(renderer, &viewport);
  SDL_SetRenderDrawColor(renderer, frame.background.r, frame.background.g, frame.background.b, 255);
  SDL_RenderClear(renderer);
  for (const DrawCalls::Call& call : frame.calls) {
    if (call.clipped) {
      // The clip's y counts up from the foot, SDL's down from the top. In a frame 1920 high, a
      // clip from y = 100 to 400 starts at 1920 - 400 = 1520 and is 300 high.
      const SDL_Rect area{static_cast<int>(call.clip.min.x), frame.size.y - static_cast<int>(call.clip.max.y),
                          static_cast<int>(call.clip.max.x - call.clip.min.x),
                          static_cast<int>(call.clip.max.y - call.clip.min.y)};
      SDL_RenderSetClipRect(renderer, &area);
    } else {
      // The renderer keeps its clip from call to call, so without this the last clipped batch
      // would cut this one too.
      SDL_RenderSetClipRect(renderer, nullptr);
    }
    if (!call.masked) {
      sdl->Geometry(frame, call, kind);
      continue;
    }
    // One pixel more in height gives this layer a key of its own. With the frame's size it would
    // be the mask layer itself, which is copied into it below.
    SDL_Texture* layer = sdl->Texture(frame.size + glm::ivec2(0, 1), SDL_TEXTUREACCESS_TARGET);
    SDL_SetRenderTarget(renderer, layer);
    SDL_RenderClear(renderer);
    sdl->Geometry(frame, call, kind);
    SDL_RenderCopy(renderer, sdl->Texture(frame.size, SDL_TEXTUREACCESS_TARGET), nullptr, nullptr);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetViewport(renderer, &viewport);
    SDL_RenderCopy(renderer, layer, nullptr, nullptr);
  }
  sdl->Present();
}

}  // namespace morvane::playtest
