#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/pixels/bitmap.h"

namespace morvane {

// Decodes the bytes of a PNG or JPEG file. Gives nothing for any other format, for damaged data and for a
// picture too large to be a texture.
std::optional<Bitmap> DecodeImage(std::string_view bytes);

// Writes an opaque bitmap. Throws if the file cannot be written.
void SavePng(const Bitmap& bitmap, const std::filesystem::path& path);

}  // namespace morvane
