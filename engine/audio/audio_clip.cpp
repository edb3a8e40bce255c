/*
 * Loads sounds by name and lets all handles to one share a `Sound`. `Load` keeps its result in
 * `loadedClips`, even an empty clip after a failure, so a later call neither opens the file nor
 * logs again. `Samples` reads the waveform on first use.
 */
#include "engine/audio/audio_clip.h"

#include <map>
#include <optional>

#include "engine/audio/wav_file.h"
#include "engine/content/content_library.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace morvane {
namespace {

PerRun<std::map<std::string, AudioClip>> loadedClips;

WavFile Open(const std::string& name) {
  const std::optional<std::filesystem::path> path = ContentLibrary::Current().Find(name + ".wav");
  if (!path) throw std::runtime_error("there is no such sound");
  return WavFile(*path);
}

std::string Unplayable(const std::string& name, const std::exception& error) {
  return fmt::format("\"{}\" cannot be played: {}", name, error.what());
}

}  // namespace

// What all handles to one sound share.
struct AudioClip::Sound {
  std::string name;
  WavFile file;
  // Unset means not read yet; a null pointer inside means that reading failed and is not tried
  // again.
  std::optional<std::shared_ptr<const Waveform>> samples;
};

AudioClip AudioClip::Load(const std::string& name) {
  const auto [entry, isNew] = loadedClips->try_emplace(name);
  AudioClip& clip = entry->second;
  try {
    if (isNew) clip.sound = std::make_shared<Sound>(Sound{name, Open(name)});
  } catch (const std::exception& error) {
    Log::Error("The sound {}", Unplayable(name, error));
  }
  return clip;
}

std::string AudioClip::Name() const {
  return sound ? sound->name : "";
}

float AudioClip::Length() const {
  return sound ? sound->file.Seconds() : 0;
}

std::shared_ptr<const Waveform> AudioClip::Samples() const {
  if (!sound) return nullptr;
  try {
    if (!sound->samples) sound->samples = std::make_shared<Waveform>(sound->file.Read());
  } catch (const std::exception& error) {
    Log::Error("The sound {}", Unplayable(sound->name, error));
    sound->samples = nullptr;
  }
  return *sound->samples;
}

void Codec<AudioClip>::Read(const Node& node, AudioClip& clip, Reader& reader) {
  const std::string& name = node.Text();
  try {
    // Opened only to see whether it can be; the file is dropped again. Outside checking, a bad
    // name passes here and `Load` gives an empty clip.
    if (reader.Checking() && !name.empty()) Open(name);
  } catch (const std::exception& error) {
    node.Fail(Unplayable(name, error));
  }
  clip = name.empty() ? AudioClip() : AudioClip::Load(name);
}

}  // namespace morvane
