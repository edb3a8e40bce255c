/*
 * Reads the build's switches from the object's fields, and keeps the object across scenes only if
 * it claims the single instance.
 */
#include "game/shell/boot/morvane_root.h"

#include "engine/content/fields.h"

namespace morvane::game {

void MorvaneRoot::Describe(Fields& fields) {
  fields.Optional("isAdsActive", isAdsActive);
  fields.Optional("isTestBuild", isTestBuild);
  fields.Optional("isDebuggingSingleLevel", isDebuggingSingleLevel);
}

void MorvaneRoot::Awake() {
  if (ClaimInstance()) Self().KeepAcrossScenes();
}

}  // namespace morvane::game
