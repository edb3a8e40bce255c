/*
 * Keeps what the debug console lists and whether it is open, in one state that all the static
 * calls share. Rows come from a permanent container and from those shown at the moment.
 * `Categories` gathers them afresh on each call, and `Find` searches that result, so changes to a
 * container's rows appear without any notice.
 */
#include "engine/console/debug_console.h"

#include <algorithm>
#include <map>

#include "engine/console/console_view.h"
#include "engine/core/per_run.h"
#include "engine/scene/scene_object.h"

namespace morvane {
namespace {

struct ConsoleState {
  bool initialized = false;
  bool open = false;
  OptionContainer permanent;
  std::vector<std::shared_ptr<const OptionContainer>> containers;
};

const PerRun<ConsoleState> state;

}  // namespace

void DebugConsole::Initialize() {
  // Sets the flag and tests its old value in one step, so a second call does not create another
  // view.
  if (std::exchange(state->initialized, true)) return;
  const Ref<SceneObject> object = SceneObject::Create("DebugConsole");
  object->KeepAcrossScenes();
  object->Add<ConsoleView>();
}

bool DebugConsole::IsInitialized() {
  return state->initialized;
}

void DebugConsole::SetOpen(bool open) {
  // Without the view nothing could draw the console or close it again, so opening is ignored until
  // then.
  state->open = open && IsInitialized();
}

bool DebugConsole::IsOpen() {
  return state->open;
}

void DebugConsole::Add(ConsoleRow row) {
  state->permanent.rows.push_back(std::move(row));
}

void DebugConsole::ShowContainer(std::shared_ptr<const OptionContainer> container) {
  auto& containers = state->containers;
  // Compares pointers: two containers with equal rows count as different ones.
  if (std::ranges::find(containers, container) == containers.end())
    containers.push_back(std::move(container));
}

void DebugConsole::HideContainer(const std::shared_ptr<const OptionContainer>& container) {
  std::erase(state->containers, container);
}

std::vector<ConsoleCategory> DebugConsole::Categories() {
  // The map puts the categories in order of name and merges rows of the same category from
  // different containers.
  std::map<std::string, std::vector<ConsoleRow>> byName;
  const auto collect = [&byName](const OptionContainer& container) {
    for (const ConsoleRow& row : container.rows) byName[row.category].push_back(row);
  };
  // Permanent rows are collected first, so they lead among rows of equal priority; containers
  // follow in the order they were shown.
  collect(state->permanent);
  for (const auto& container : state->containers) collect(*container);

  std::vector<ConsoleCategory> categories;
  for (auto& [name, rows] : byName) {
    // Has to be stable to keep the order of collection: priorities 0, -1, 0 list the second row
    // first, then the first and the third.
    std::ranges::stable_sort(rows, {}, &ConsoleRow::sortPriority);
    categories.push_back({name, std::move(rows)});
  }
  return categories;
}

std::optional<ConsoleRow> DebugConsole::Find(std::string_view category, std::string_view name) {
  for (ConsoleCategory& listed : Categories()) {
    if (listed.name != category) continue;
    const auto row = std::ranges::find(listed.rows, name, &ConsoleRow::name);
    // If several rows share the name, the first in listed order is returned. Moving it out is
    // fine, as the list is a copy.
    if (row != listed.rows.end()) return std::move(*row);
  }
  return std::nullopt;
}

}  // namespace morvane
