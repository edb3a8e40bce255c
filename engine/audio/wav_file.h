#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace morvane {

// One channel of sound in memory.
struct Waveform {
  int sampleRate = 0;
  std::vector<std::int16_t> samples;
};

// A mono 16-bit WAV file, as the build's synthesiser writes them. Opening one reads only its header.
class WavFile {
 public:
  // Throws if the file cannot be read, is cut short or is of another kind.
  explicit WavFile(std::filesystem::path path);

  float Seconds() const { return static_cast<float>(sampleCount) / static_cast<float>(sampleRate); }
  // Throws if the file has gone since it was opened.
  Waveform Read() const;

 private:
  std::filesystem::path path;
  int sampleRate = 0;
  std::size_t sampleCount = 0;
};

}  // namespace morvane
