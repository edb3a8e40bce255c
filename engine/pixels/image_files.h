#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/pixels/bitmap.h"

namespace morvane {

// What the header of a PNG or JPEG file says.
struct ImageHeader {
  glm::uvec2 size;
  // Whether the decoder reads pictures coded so. It reads no lossless, hierarchical or 12-bit JPEG, and no
  // PNG whose first chunk is not its header.
  bool decodable = true;
};

// Nothing for any other format, or a header that is cut short. It reads no pixels, so it costs next to
// nothing; the pixels may still be damaged.
std::optional<ImageHeader> ReadImageHeader(std::string_view bytes);
// Whether a picture with that header can be decoded into a texture.
bool CanBeTexture(const ImageHeader& header);

// Decodes the bytes of a PNG or JPEG file. Gives nothing for any other format, for damaged data and for a
// picture too large to be a texture.
std::optional<Bitmap> DecodeImage(std::string_view bytes);

// Writes an opaque bitmap. Throws if the file cannot be written.
void SavePng(const Bitmap& bitmap, const std::filesystem::path& path);

}  // namespace morvane
