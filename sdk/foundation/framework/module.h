#pragma once

#include "sdk/foundation/framework/module_config.h"
#include "sdk/foundation/framework/qv_utility.h"
#include "sdk/foundation/framework/static_front.h"
#include "sdk/foundation/logging/log_manager.h"

namespace morvane::sdk {

// Fails the start-up unless the settings exist, are enabled and have the network that they ask for.
bool CheckModuleConfig(const ModuleConfig* config, Initialization& initialization);

// The base of a feature of the SDK. `docs/sdk.md` shows one. The debugger's type need only be complete where
// the load hook is compiled.
template <class T, class TConfig, class TDebugger>
class Module : public StaticFront<T> {
 public:
  // `Config` throws `MissingReference` where `FindConfig` gives none.
  static TConfig& Config() { return *FindConfig(); }
  static Ref<TConfig> FindConfig() { return QVUtility::LoadConfig<TConfig>(); }

  static TDebugger& Debugger() { return TDebugger::Instance(); }

  // A load hook calls the first of these, makes the module's own registrations, and then calls the second.
  static void InitializeDebugger() { Debugger().Initialize(); }

  static void AutoInitialize() {
    if (!FindConfig() || !Config().autoInitialize) return;
    Module::Logger().Info("Auto Initializing");
    Module::Initialize();
  }

 protected:
  explicit Module(std::string_view loggerName = TypeName<T>())
      : StaticFront<T>(loggerName,
                       [] { return CheckModuleConfig(FindConfig().Get(), T::InitializeHandler()); }) {}
};

}  // namespace morvane::sdk
