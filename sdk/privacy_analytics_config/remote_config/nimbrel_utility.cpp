/*
 * Converts a field to a `StoredValue` and back. `TravelsAsJson` chooses the form, and
 * `ExtractValue` and `AssignValue` both ask it, so that what one writes the other can read.
 * Enumerations have a path of their own: they are written as 32-bit integers and read at any width
 * through `IntegerOf`.
 */
#include "sdk/privacy_analytics_config/remote_config/nimbrel_utility.h"

#include "sdk/foundation/secure_store/stored_form.h"
#include "sdk/privacy_analytics_config/common/text_forms.h"

namespace morvane::sdk {
namespace {

// Calls `use` with a value of the C++ type in which a plain field is stored.
template <class Use>
auto WithStoredType(FieldType type, Use use) {
  // The value passed on only carries its type. Text falls to the default; callers keep `Other`
  // away by asking `TravelsAsJson` first.
  switch (type) {
    case FieldType::Bool: return use(bool{});
    case FieldType::Int:
    case FieldType::Enum: return use(int32_t{});
    case FieldType::Long: return use(int64_t{});
    case FieldType::Float: return use(float{});
    case FieldType::Double: return use(double{});
    default: return use(std::string());
  }
}

}  // namespace

// The field must be a remote one. With a blank key, field "price" of asset "Shop" gets
// "Shop_price", so renaming either gives it a new cache entry.
std::string NimbrelUtility::GetCacheId(const Asset& asset, const Field& field) {
  const std::string& key = field.remote.value().name;
  return IsBlankText(key) ? fmt::format("{}_{}", asset.Name(), field.name) : key;
}

bool NimbrelUtility::TravelsAsJson(const Field& field) {
  // Tested first, so an enumeration goes as an integer even if its parser is set to JSON.
  if (field.type == FieldType::Enum) return false;
  return field.type == FieldType::Other ||
         field.remote.value().parserType == RemoteSettingAttribute::Parser::JSON;
}

StoredValue NimbrelUtility::ExtractValue(const Field& field) {
  const Node value = field.Get();
  if (TravelsAsJson(field)) return value.ToJson();
  return WithStoredType(field.type, [&]<class T>(const T&) { return StoredValue(FromNode<T>(value)); });
}

void NimbrelUtility::AssignValue(const Field& field, const StoredValue& value) {
  if (TravelsAsJson(field)) {
    const auto text = FromStored<std::string>(value);
    // Parsing throws before `Set` is reached, so a malformed text leaves the field as it was.
    if (!text.empty()) field.Set(Node::ParseJson(text));
  } else if (field.type == FieldType::Enum) {
    field.Set(Codec<int64_t>::Write(IntegerOf(value)));
  } else {
    WithStoredType(field.type, [&]<class T>(const T&) { field.Set(Codec<T>::Write(FromStored<T>(value))); });
  }
}

// Each width is tried in turn, so a stored enumerator of 7, a 32-bit 7 and a 64-bit 7 give the
// same result. The last step throws for the rest.
int64_t NimbrelUtility::IntegerOf(const StoredValue& value) {
  if (const auto* enumerator = value.GetIf<StoredEnum>()) return enumerator->value;
  if (const auto* narrow = value.GetIf<int32_t>()) return *narrow;
  return value.As<int64_t>();
}

std::string NimbrelUtility::TextOf(const StoredValue& value) {
  return std::visit(
      [&]<class T>(const T& held) -> std::string {
        // A bool is arithmetic as well, and fmt writes it as "true" or "false".
        if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
          return fmt::to_string(held);
        } else if constexpr (std::is_same_v<T, StoredEnum>) {
          return fmt::to_string(held.value);
        } else {
          return value.IsNull() ? "" : value.ClassName();
        }
      },
      value.Data());
}

}  // namespace morvane::sdk
