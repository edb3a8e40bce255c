// Turns a sound's recipe into a WAV file. The build runs it for everything in content/sounds.

#include <fmt/format.h>

#include <fstream>
#include <span>
#include <sstream>

#include "tools/synth/render.h"

namespace {

std::string ReadText(const char* path) {
  std::ostringstream text;
  // Inserting a buffer that yields no characters also fails the stream, so an empty recipe is
  // refused like a missing one.
  if (!(text << std::ifstream(path).rdbuf())) throw std::runtime_error(fmt::format("cannot read {}", path));
  return text.str();
}

void Synthesise(const char* outputPath, std::span<char*> recipePaths) {
  morvane::synth::Recipe recipe;
  // All files fill one recipe, so a later one can use the voices of those before it.
  for (const char* path : recipePaths) recipe.Read(path, ReadText(path));
  // The sound is complete before the output is opened, so a faulty recipe leaves an existing file
  // alone.
  const std::string wav = morvane::synth::EncodeWav(morvane::synth::Render(recipe));

  std::ofstream output(outputPath, std::ios::binary);
  // Flushing brings a late write error to light while it can still be reported.
  if (!(output << wav << std::flush)) throw std::runtime_error("cannot write the file");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    fmt::print(stderr, "Usage: synthesise OUTPUT.wav RECIPE...\n");
    return 2;
  }
  try {
    Synthesise(argv[1], std::span(argv + 2, argv + argc));
  } catch (const std::exception& error) {
    fmt::print(stderr, "{} was not made: {}\n", argv[1], error.what());
    return 1;
  }
}
