/*
 * Holds one AppInfo, which SetCurrent replaces whole and Current hands out by reference.
 */
#include "engine/core/app_info.h"

#include <utility>

#include "engine/core/per_run.h"

namespace morvane {
namespace {

PerRun<AppInfo> current;

}  // namespace

const AppInfo& AppInfo::Current() {
  return *current;
}

void AppInfo::SetCurrent(AppInfo info) {
  *current = std::move(info);
}

}  // namespace morvane
