#include "sdk/foundation/secure_store/nrbf/format.h"

#include <algorithm>
#include <array>

namespace morvane::sdk::nrbf {
namespace {

// In the order of StoredValue::Variant, in which they follow none.
constexpr std::array<PrimitiveClass, 8> kPrimitives = {{
    {PrimitiveType::Boolean, "System.Boolean"},
    {PrimitiveType::Int32, "System.Int32"},
    {PrimitiveType::Int64, "System.Int64"},
    {PrimitiveType::UInt64, "System.UInt64"},
    {PrimitiveType::Single, "System.Single"},
    {PrimitiveType::Double, "System.Double"},
    {PrimitiveType::DateTime, "System.DateTime"},
    {PrimitiveType::TimeSpan, "System.TimeSpan"},
}};

}  // namespace

const PrimitiveClass* FindPrimitive(const StoredValue& value) {
  const std::size_t index = value.Data().index();
  return index >= 1 && index <= kPrimitives.size() ? &kPrimitives[index - 1] : nullptr;
}

const PrimitiveClass* FindPrimitiveNamed(std::string_view className) {
  const auto found = std::ranges::find(kPrimitives, className, &PrimitiveClass::name);
  return found == kPrimitives.end() ? nullptr : &*found;
}

}  // namespace morvane::sdk::nrbf
