#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/pixels/bitmap.h"

namespace morvane {

// The width and height that the header of a PNG or JPEG file gives. Nothing for any other format, or a header
// that is cut short. It reads no pixels, so it costs next to nothing; the pixels may still be damaged.
std::optional<glm::uvec2> ImageHeaderSize(std::string_view bytes);
// Whether a picture of that size can be a texture.
bool FitsTexture(glm::uvec2 size);

// Decodes the bytes of a PNG or JPEG file. Gives nothing for any other format, for damaged data and for a
// picture too large to be a texture.
std::optional<Bitmap> DecodeImage(std::string_view bytes);

// Writes an opaque bitmap. Throws if the file cannot be written.
void SavePng(const Bitmap& bitmap, const std::filesystem::path& path);

}  // namespace morvane
