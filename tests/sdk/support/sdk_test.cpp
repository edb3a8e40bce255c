/*
 * Prepares the app's setup with a scripted network and the foundation's types and hooks, then
 * drives the launched app by frames and time. The default constructor delegates to the other, so
 * both install the same scripted backends.
 */
#include "tests/sdk/support/sdk_test.h"

#include "engine/console/debug_console.h"
#include "engine/input/input.h"
#include "platform/time_server/local_time_server.h"
#include "sdk/foundation/setup/load_hooks.h"
#include "sdk/foundation/setup/types.h"

namespace morvane::sdk {

SdkTest::SdkTest() : SdkTest(AppSetup()) {
  RegisterFoundationTypes(app.setup.types);
  AddFoundationHooks(app.setup.hooks);
}

SdkTest::SdkTest(AppSetup setup) : AppTest(std::move(setup)) {
  io.network->udpServer = platform::AnswerAsTimeServer;
  app.setup.backends.push_back(io.Installer());
}

void SdkTest::WriteConfig(const std::string& type, std::string_view fields) const {
  WriteContent("Config/" + type + ".yaml", fmt::format("asset: {}\n{}\n", type, fields));
}

void SdkTest::SetOnline(bool online) {
  io.network->reachability =
      online ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
  // Before a launch no time can pass, so the change waits for the run.
  if (app.Launched()) app.RunFor(2.1);
}

void SdkTest::PressBackKey() {
  // Press and release get a frame each.
  for (const bool down : {true, false}) {
    Input::Post(KeyChanged{Key::Escape, down});
    app.Step();
  }
}

void SdkTest::ShowDebugRows() {
  DebugConsole::Initialize();
  app.RunFor(5.1);
}

}  // namespace morvane::sdk
