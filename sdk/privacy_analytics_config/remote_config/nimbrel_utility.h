#pragma once

#include <string>

#include "engine/content/described.h"
#include "engine/content/field.h"
#include "sdk/foundation/secure_store/stored_value.h"

namespace morvane::sdk {

// Between a remote field and the form in which its value is cached and handed to the providers: an
// enumeration as a 32-bit integer, a JSON field as its text, and any other as it is.
class NimbrelUtility {
 public:
  // The remote key, or for a blank one "<asset>_<field>".
  static std::string GetCacheId(const Asset& asset, const Field& field);

  static bool TravelsAsJson(const Field& field);
  static StoredValue ExtractValue(const Field& field);

  // Replaces the field's whole value, or throws and changes nothing. For a JSON field, none or an empty text
  // is no news.
  static void AssignValue(const Field& field, const StoredValue& value);

  // An integer or an enumeration of any width. Throws `InvalidCastError` for anything else.
  static int64_t IntegerOf(const StoredValue& value);

  // As a provider would serve it. None is the empty text.
  static std::string TextOf(const StoredValue& value);
};

}  // namespace morvane::sdk
