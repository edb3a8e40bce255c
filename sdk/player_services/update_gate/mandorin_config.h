#pragma once

#include <string>

#include "engine/content/fields.h"
#include "engine/scene/template.h"
#include "sdk/foundation/framework/module_config.h"

namespace morvane::sdk {

// Which builds are outdated, and where their players are sent.
class MandorinConfig final : public ModuleConfig {
 public:
  void Describe(Fields& fields) override {
    fields.Remote("Enabled", enabled, "mandorinEnabled").UseAsDefault();
    fields.Remote("forceUpdate", forceUpdate, "forceUpdate").UseAsDefault();
    fields.Remote("minimumVersion", minimumVersion, "minimumVersion").UseAsDefault();
    fields.Required("mandorinPopupTemplate", mandorinPopupTemplate);
    fields.Optional("appStoreLink", appStoreLink);
    fields.Required("playStoreLink", playStoreLink);
    fields.Optional("androidSystemBackButtonEnabled", androidSystemBackButtonEnabled);
  }

  bool InternetRequired() const override { return true; }

  bool forceUpdate = false;
  // One that is no version lets every build through.
  std::string minimumVersion;
  // Its root has an `UpdateRequiredPopup`.
  Template mandorinPopupTemplate;
  std::string appStoreLink;
  std::string playStoreLink;
  // Whether the back key skips an update that is not forced.
  bool androidSystemBackButtonEnabled = true;
};

}  // namespace morvane::sdk
