#include "sdk/foundation/framework/module_debugger.h"

#include <limits>

#include "engine/console/debug_console.h"
#include "sdk/foundation/framework/managers/engine_main_thread_dispatcher.h"

namespace morvane::sdk {
namespace {

constexpr double kSecondsUntilRows = 5;
constexpr int kFirst = std::numeric_limits<int>::min();

}  // namespace

ModuleDebuggerBase::ModuleDebuggerBase(std::string category, Initialization& module, Ref<ModuleConfig> config)
    : category(std::move(category)), module(module), config(std::move(config)) {}

void ModuleDebuggerBase::Initialize() {
  if (!initialized) EngineMainThreadDispatcher::Enqueue(InitializeInternal());
}

Routine ModuleDebuggerBase::InitializeInternal() {
  co_await RealSeconds(kSecondsUntilRows);
  if (initialized || !DebugConsole::IsInitialized()) co_return;
  InitializeRequiredParameters();
  InitializeOptionalParameters();
  initialized = true;
}

void ModuleDebuggerBase::InitializeRequiredParameters() {
  AddRequiredView("Enabled", [this] { return config && config->Enabled(); }, nullptr, kFirst);
  AddRequiredView("Ready", [this] { return module.Ready(); }, nullptr, kFirst + 1);
  AddRequiredView("State", [this] { return EnumName(module.State().Value()); }, nullptr, kFirst + 2);
  AddRequiredView(
      "FailureReason", [this] { return EnumName(module.GetFailureReason()); }, nullptr, kFirst + 3);
  if (!config || !config->autoInitialize)
    AddRequiredButton("Initialize", [this] { module.Initialize(); }, kFirst + 4);
  AddRequiredView(
      "InitializationDuration", [this] { return module.InitializationDuration(); }, nullptr, kFirst + 5);

  AddButton(*addOptionalContainer, "ExpandOptions", [this] { ExpandOptions(); });
  AddButton(*optionalContainer, "CollapseOptions", [this] { CollapseOptions(); });
  DebugConsole::ShowContainer(addOptionalContainer);
}

void ModuleDebuggerBase::ExpandOptions() {
  DebugConsole::ShowContainer(optionalContainer);
  DebugConsole::HideContainer(addOptionalContainer);
}

void ModuleDebuggerBase::CollapseOptions() {
  DebugConsole::HideContainer(optionalContainer);
  DebugConsole::ShowContainer(addOptionalContainer);
}

void ModuleDebuggerBase::RefreshOptionalContainer() {
  if (!initialized) return;
  optionalContainer->rows.resize(1);  // The button that collapses it.
  CollapseOptions();
  InitializeOptionalParameters();
}

void ModuleDebuggerBase::AddRequiredButton(std::string name, ConsoleAction action, int sortPriority) {
  AddRequired(ConsoleRow::Button(category, std::move(name), std::move(action), sortPriority));
}

void ModuleDebuggerBase::AddOptionalButton(std::string name, ConsoleAction action, int sortPriority) {
  AddButton(*optionalContainer, std::move(name), std::move(action), sortPriority);
}

void ModuleDebuggerBase::AddButton(OptionContainer& container, std::string name, ConsoleAction action,
                                   int sortPriority) {
  container.rows.push_back(ConsoleRow::Button(category, std::move(name), std::move(action), sortPriority));
}

void ModuleDebuggerBase::AddRequired(ConsoleRow row) {
  DebugConsole::Add(std::move(row));
}

}  // namespace morvane::sdk
