/*
 * Reads WAV files of one fixed layout: a 44-byte header with the samples right behind it. The
 * constructor checks the header and the file's length and keeps only the rate and the count.
 * `Read` opens the file anew each time and relies on those numbers without checking the header
 * again.
 */
#include "engine/audio/wav_file.h"

#include <bit>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace morvane {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are read in place.");

// The start of the file, byte for byte.
struct Header {
  char riffTag[4];
  std::uint32_t riffSize;
  char waveAndFormatTags[8];
  std::uint32_t formatSize;
  std::uint16_t encoding;
  std::uint16_t channels;
  std::uint32_t sampleRate;
  std::uint32_t bytesPerSecond;
  std::uint16_t bytesPerSample;
  std::uint16_t bitsPerSample;
  char dataTag[4];
  std::uint32_t dataSize;
};
// The header is read straight into the struct, so padding between its fields would shift
// everything after it.
static_assert(sizeof(Header) == 44);

bool IsPlayable(const Header& header) {
  constexpr std::uint16_t kPlainSamples = 1;
  constexpr std::uint32_t kHighestRate = 192000;
  // The tags have no terminating zero, so their lengths are given. A file with another chunk
  // before its data fails here, as the data tag is expected at a fixed place.
  return std::string_view(header.riffTag, 4) == "RIFF" &&
         std::string_view(header.waveAndFormatTags, 8) == "WAVEfmt " &&
         std::string_view(header.dataTag, 4) == "data" && header.encoding == kPlainSamples &&
         header.channels == 1 && header.bitsPerSample == 16 && header.sampleRate > 0 &&
         header.sampleRate <= kHighestRate && header.dataSize >= sizeof(std::int16_t);
}

}  // namespace

WavFile::WavFile(std::filesystem::path file) : path(std::move(file)) {
  Header header{};
  std::ifstream stream(path, std::ios::binary);
  if (!stream.read(reinterpret_cast<char*>(&header), sizeof header) || !IsPlayable(header)) {
    throw std::runtime_error("it is not a mono 16-bit WAV file");
  }
  // More bytes than needed are accepted, so chunks after the samples do no harm.
  if (std::filesystem::file_size(path) < sizeof header + header.dataSize)
    throw std::runtime_error("it is cut short");
  sampleRate = static_cast<int>(header.sampleRate);
  // An odd byte at the end is dropped: 5 bytes make 2 samples.
  sampleCount = header.dataSize / sizeof(std::int16_t);
}

Waveform WavFile::Read() const {
  Waveform waveform{sampleRate, std::vector<std::int16_t>(sampleCount)};
  const auto size = static_cast<std::streamsize>(sampleCount * sizeof(std::int16_t));
  std::ifstream stream(path, std::ios::binary);
  if (!stream.seekg(sizeof(Header)).read(reinterpret_cast<char*>(waveform.samples.data()), size)) {
    throw std::runtime_error("it can no longer be read");
  }
  return waveform;
}

}  // namespace morvane
