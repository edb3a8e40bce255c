#pragma once

#include <map>
#include <string>

#include "engine/content/field.h"
#include "sdk/foundation/framework/initialization_result.h"
#include "sdk/foundation/secure_store/stored_value.h"

namespace morvane::sdk {

// Values in the form in which they are cached, by cache id.
using RemoteVariables = std::map<std::string, StoredValue>;

// A provider of remote values.
class IRemoteSettingsService : public virtual IInitializable {
 public:
  // The key's value for a field of that type, or none. A field that travels as JSON asks for `Text`. Throws
  // when the value cannot be had as that type.
  virtual StoredValue GetValue(FieldType type, const std::string& key) = 0;
};

}  // namespace morvane::sdk
