#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace morvane {
class UiText;
}

namespace morvane::sdk {

// Shows the application's version, with the start of the build's commit hash when the build carries one:
// "v2.4.1-1a2b3c4".
class VersionTextManager : public Component {
 public:
  void Describe(Fields& fields) override;

  virtual void UpdateVersionText();

  Ref<UiText> _versionText;
  uint8_t _commitHashSizeLimit = 7;

 protected:
  void Awake() override;
};

}  // namespace morvane::sdk
