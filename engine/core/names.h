#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

// The names of types and enumerators as the source spells them, so that no table has to repeat them.
namespace morvane {

// Without namespaces and template arguments: "LevelManager".
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
  return TypeName(typeid(T));
}

namespace detail {

inline constexpr int kNamedEnumerators = 48;

// The compiler ends this function's name with "Ease::Linear]", or "(Ease)40]" for a value without a name.
template <auto kValue>
constexpr auto Spelling() {
  std::string_view text = __PRETTY_FUNCTION__;
  text.remove_suffix(1);
  text.remove_prefix(text.find_last_of(":) ") + 1);
  return text.front() >= '0' && text.front() <= '9' ? std::string_view() : text;
}

template <class E>
inline constexpr auto kEnumerators = []<int... kValues>(std::integer_sequence<int, kValues...>) {
  return std::array{Spelling<static_cast<E>(kValues)>()...};
}(std::make_integer_sequence<int, kNamedEnumerators>());

}  // namespace detail

// The enumerators of an `enum class`, indexed by value. Values without one, and all above 47, have no name.
template <class E>
constexpr const auto& EnumNames() {
  return detail::kEnumerators<E>;
}

// The enumerator's name, or its number when it has none.
template <class E>
  requires std::is_enum_v<E>
std::string EnumName(E value) {
  const auto number = static_cast<long long>(value);
  const bool named = number >= 0 && number < detail::kNamedEnumerators && !EnumNames<E>()[number].empty();
  return named ? std::string(EnumNames<E>()[number]) : std::to_string(number);
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
  for (int value = 0; value < detail::kNamedEnumerators && !name.empty(); ++value) {
    if (EnumNames<E>()[value] == name) return static_cast<E>(value);
  }
  return std::nullopt;
}

}  // namespace morvane
