/*
 * Builds the version label from the running app's version and an optional shipped commit hash, and
 * writes it to the text component found on the same object when it wakes.
 */
#include "sdk/foundation/game_utilities/version_text_manager.h"

#include "engine/content/fields.h"
#include "engine/core/app_info.h"
#include "engine/io/shipped_files.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_text.h"

namespace morvane::sdk {

void VersionTextManager::Describe(Fields& fields) {
  fields.Optional("_commitHashSizeLimit", _commitHashSizeLimit);
}

void VersionTextManager::Awake() {
  _versionText = Self().Get<UiText>();
  UpdateVersionText();
}

void VersionTextManager::UpdateVersionText() {
  if (!_versionText) return;
  std::string text = "v" + AppInfo::Current().version;
  // The limit cuts "1a2b3c4d5e" to "1a2b3c4" at 7; a shorter hash is used whole.
  if (const std::optional<std::string> commit = ShippedFiles::Read("commit_hash"))
    text += "-" + commit->substr(0, _commitHashSizeLimit);
  _versionText->SetText(text);
}

}  // namespace morvane::sdk
