#pragma once

#include "engine/content/fields.h"

namespace morvane::sdk {

// The base of a module's settings. Each has the fields "AutoInitialize" and "Enabled" without describing
// them; one whose switch is remote describes "Enabled" itself.
class ModuleConfig : public Asset {
 public:
  Fields AllFields() final;

  virtual bool Enabled() const { return enabled; }
  virtual void SetEnabled(bool value) { enabled = value; }
  virtual bool InternetRequired() const = 0;

  // Whether the module starts itself from its load hook.
  bool autoInitialize = false;

 protected:
  bool enabled = true;
};

}  // namespace morvane::sdk
