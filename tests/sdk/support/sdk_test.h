#pragma once

#include "engine/io/scripted_io.h"
#include "platform/java/local_android_device.h"
#include "tests/support/app_test.h"

namespace morvane::sdk {

// An `AppTest` with the SDK's foundation, a scripted outside world and a local phone. A test adds its own
// types, stand-ins and hooks, and then calls `app.Launch()`.
class SdkTest : public AppTest {
 protected:
  SdkTest();

  // For a setup that has the foundation's types and hooks already, such as the whole game's.
  explicit SdkTest(AppSetup setup);

  // Makes a stand-in that every launch installs. It outlives the runs, so it can be scripted before a launch
  // and read after a quit.
  template <class Interface, class StandIn, class... Args>
  StandIn& Provide(Args&&... args) {
    const auto standIn = std::make_shared<StandIn>(std::forward<Args>(args)...);
    app.setup.backends.push_back([standIn] { Backend<Interface>::Install(standIn); });
    return *standIn;
  }

  void AddHook(LoadStage stage, std::function<void()> hook) {
    app.setup.hooks.push_back({stage, std::move(hook)});
  }

  // Writes "Config/<type>" with these fields, hiding the shipped asset.
  void WriteConfig(const std::string& type, std::string_view fields = {}) const;

  // In a run, this also lets the time pass that the SDK takes to notice.
  void SetOnline(bool online);

  // Presses and releases the back key, which takes two frames.
  void PressBackKey();

  // Brings the console up and waits for the modules' rows. Call it right after the launch.
  void ShowDebugRows();

  ScriptedIo io;
  platform::LocalAndroidDevice& android = Provide<platform::IJavaBridge, platform::LocalAndroidDevice>();
};

}  // namespace morvane::sdk
