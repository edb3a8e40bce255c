#pragma once

#include "engine/console/console_row.h"
#include "engine/core/routine.h"
#include "sdk/foundation/framework/module.h"

namespace morvane::sdk {

// A module's rows in the debug console: the required ones, which always show, and the optional ones behind
// a button. A row's getter gives a bool, an int, a float, a double or a std::string; without a setter the row
// is read-only. Lower priorities come first.
class ModuleDebuggerBase : public Object {
 public:
  // The rows are added five seconds later, and only if the console is up by then.
  void Initialize();

  void ExpandOptions();
  void CollapseOptions();

  // Collapses the optional rows and makes them anew.
  void RefreshOptionalContainer();

  template <class Getter, class Value = std::invoke_result_t<Getter>>
  using Setter = std::function<void(Value)>;

  template <class Getter>
  void AddRequiredView(std::string name, Getter get, Setter<Getter> set = nullptr, int sortPriority = 0) {
    AddRequired(
        ConsoleRow::Value<std::invoke_result_t<Getter>>(category, std::move(name), get, set, sortPriority));
  }

  template <class Getter>
  void AddOptionalView(std::string name, Getter get, Setter<Getter> set = nullptr, int sortPriority = 0) {
    optionalContainer->rows.push_back(
        ConsoleRow::Value<std::invoke_result_t<Getter>>(category, std::move(name), get, set, sortPriority));
  }

  void AddRequiredButton(std::string name, ConsoleAction action, int sortPriority = 0);
  void AddOptionalButton(std::string name, ConsoleAction action, int sortPriority = 0);
  void AddButton(OptionContainer& container, std::string name, ConsoleAction action, int sortPriority = 0);

 protected:
  ModuleDebuggerBase(std::string category, Initialization& module, Ref<ModuleConfig> config);

  // An override calls this first.
  virtual void InitializeRequiredParameters();
  virtual void InitializeOptionalParameters() = 0;

 private:
  Routine InitializeInternal();
  static void AddRequired(ConsoleRow row);

  std::string category;
  Initialization& module;
  Ref<ModuleConfig> config;
  std::shared_ptr<OptionContainer> addOptionalContainer = std::make_shared<OptionContainer>();
  std::shared_ptr<OptionContainer> optionalContainer = std::make_shared<OptionContainer>();
  bool initialized = false;
};

// The base of a module's debugger, whose rows are listed under the name of the module's class.
template <class T, class TModule>
class ModuleDebugger : public ModuleDebuggerBase, public Singleton<T> {
 public:
  static TModule& Module() { return TModule::Instance(); }
  static auto& ModuleConfig() { return TModule::Config(); }

 protected:
  ModuleDebugger()
      : ModuleDebuggerBase(TypeName<TModule>(), TModule::InitializeHandler(), TModule::FindConfig()) {}
};

}  // namespace morvane::sdk
