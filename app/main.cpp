#include <cstdio>
#include <cstdlib>
#include <random>

#include "app/setup.h"
#include "engine/core/log_sinks.h"
#include "engine/io/system_io.h"
#include "engine/speaker/sdl_speaker.h"
#include "engine/window/window.h"

namespace morvane::app {
namespace {

void Play(const Options& options) {
  AppSetup setup = MakeSetup(options);
  setup.seed = std::random_device()();
  setup.logSinks.push_back(std::make_shared<TerminalLog>());
  setup.backends.insert(setup.backends.begin(), {InstallSystemIo, InstallSpeaker});

  Window(std::move(setup), {.icon = "ui/app_icon", .size = options.windowSize}).Run();
}

int Main(int argumentCount, const char* const* arguments) {
  const std::variant<Options, int> parsed = ParseOptions(argumentCount, arguments);
  if (const int* status = std::get_if<int>(&parsed)) return *status;
  try {
    Play(std::get<Options>(parsed));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "morvane: {}\n", error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace
}  // namespace morvane::app

int main(int argc, char** argv) {
  const int status = morvane::app::Main(argc, argv);
  // Workers that were left behind may still be inside a library, whose statics must not be destroyed under
  // them. All that is ours has been saved and closed by now.
  std::fflush(nullptr);
  std::quick_exit(status);
}
