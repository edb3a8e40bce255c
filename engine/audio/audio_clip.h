#pragma once

#include <memory>
#include <string>

#include "engine/content/reader.h"

namespace morvane {

struct Waveform;

// A cheap handle to a sound, or to none. Its length is known at once; its samples are read only when it is
// first really heard.
class AudioClip {
 public:
  AudioClip() = default;

  // `name` is like "sounds/bonk". A missing or damaged file is logged once and gives an empty clip.
  static AudioClip Load(const std::string& name);

  explicit operator bool() const { return sound != nullptr; }
  bool operator==(const AudioClip&) const = default;

  // Empty, and zero, for an empty clip.
  std::string Name() const;
  float Length() const;

  // Null if they cannot be read, which is logged once.
  std::shared_ptr<const Waveform> Samples() const;

 private:
  struct Sound;

  std::shared_ptr<Sound> sound;
};

// In content a clip is its name. Checking content reports one that does not exist.
template <>
struct Codec<AudioClip> {
  static void Read(const Node& node, AudioClip& clip, Reader& reader);
};

}  // namespace morvane
