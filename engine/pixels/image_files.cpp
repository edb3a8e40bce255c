#include "engine/pixels/image_files.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <climits>
#include <stdexcept>

#include "engine/pixels/surface.h"

namespace morvane {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view kJpegSignature = "\xFF\xD8\xFF";

// Reads 0 past the end.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
  if (at + length > bytes.size()) return 0;
  std::uint32_t value = 0;
  for (const char byte : bytes.substr(at, length)) value = value << 8 | static_cast<std::uint8_t>(byte);
  return value;
}

ImageHeader PngHeader(std::string_view bytes) {
  return {.size = {BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)},
          .decodable = bytes.size() >= 16 && bytes.substr(12, 4) == "IHDR"};
}

// Walks the segments up to the one that starts the frame. Of the ways of coding a frame, the decoder has the
// baseline, extended and progressive ones, with Huffman or arithmetic coding, of 8 bits.
ImageHeader JpegHeader(std::string_view bytes) {
  for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xFF;) {
    const std::uint32_t marker = BigEndian(bytes, at + 1, 1);
    const bool startsFrame = (marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (startsFrame) {
      const bool decoded =
          marker == 0xC0 || marker == 0xC1 || marker == 0xC2 || marker == 0xC9 || marker == 0xCA;
      return {.size = {BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)},
              .decodable = decoded && BigEndian(bytes, at + 4, 1) == 8};
    }
    at += marker == 0xFF ? 1 : 2 + BigEndian(bytes, at + 2, 2);
  }
  return {};
}

}  // namespace

std::optional<ImageHeader> ReadImageHeader(std::string_view bytes) {
  const bool isPng = bytes.starts_with(kPngSignature);
  if ((!isPng && !bytes.starts_with(kJpegSignature)) || bytes.size() > INT_MAX) return std::nullopt;
  const ImageHeader header = isPng ? PngHeader(bytes) : JpegHeader(bytes);
  if (std::min(header.size.x, header.size.y) == 0) return std::nullopt;
  return header;
}

bool CanBeTexture(const ImageHeader& header) {
  const glm::uvec2 size = header.size;
  return header.decodable && std::min(size.x, size.y) > 0 && std::max(size.x, size.y) <= Bitmap::kLongestSide;
}

std::optional<Bitmap> DecodeImage(std::string_view bytes) {
  // A few bytes from the network can claim gigabytes of pixels, so the size is read before the decoder runs.
  const std::optional<ImageHeader> header = ReadImageHeader(bytes);
  if (!header || !CanBeTexture(*header)) return std::nullopt;
  const bool isPng = bytes.starts_with(kPngSignature);

  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
      SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), &SDL_RWclose);
  Bitmap bitmap = ToBitmap(SurfacePtr(isPng ? IMG_LoadPNG_RW(source.get()) : IMG_LoadJPG_RW(source.get())));
  if (bitmap.Empty()) return std::nullopt;
  return bitmap;
}

void SavePng(const Bitmap& bitmap, const std::filesystem::path& path) {
  const SurfacePtr surface = ViewAsSurface(bitmap);
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    throw std::runtime_error(fmt::format("Cannot write {}: {}", path.string(), SDL_GetError()));
  }
}

}  // namespace morvane
