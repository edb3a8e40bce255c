/*
 * Loads the decoding module with dlopen, looks up its one entry function and lets that fill in the
 * decoder.
 */
#include "engine/video/video_decoder.h"

#include <dlfcn.h>

#include <stdexcept>

#include "engine/core/files.h"

namespace morvane {

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::filesystem::path& file) {
  // The module lies beside the program, and stays loaded.
  void* module = dlopen((ProgramFolder() / "libmorvane_video.so").c_str(), RTLD_LAZY | RTLD_LOCAL);
  void* entry = module ? dlsym(module, "MorvaneOpenVideo") : nullptr;
  if (!entry) throw std::runtime_error(dlerror());

  std::unique_ptr<VideoDecoder> decoder;
  // The type comes from the header's declaration and nothing checks it at load, so module and
  // program must agree on it.
  reinterpret_cast<decltype(&MorvaneOpenVideo)>(entry)(file, decoder);
  return decoder;
}

}  // namespace morvane
