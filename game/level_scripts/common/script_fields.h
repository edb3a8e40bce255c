#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "engine/content/fields.h"

// Kinds of field that level scripts need beyond those of `Fields`. An owner is a target or a skeleton.

namespace morvane::game {

// For a content check: names the first owner that lacks the animation. An empty name suits them all.
template <class Owner, class... Others>
std::string CheckAnimation(std::string_view animation, const Ref<Owner>& owner,
                           const Ref<Others>&... others) {
  if (!animation.empty() && owner && !owner->HasAnimation(animation)) {
    return fmt::format("{} has no animation \"{}\"", owner->Self().Name(), animation);
  }
  if constexpr (sizeof...(others) > 0) return CheckAnimation(animation, others...);
  return "";
}

// An animation that every one of the owners must have.
template <class... Owners>
Field& OptionalAnimation(Fields& fields, std::string_view name, std::string& member,
                         const Ref<Owners>&... owners) {
  return fields.Optional(name, member).Check([&] { return CheckAnimation(member, owners...); });
}

// The same without a default. A level that wants no animation says `""`.
template <class... Owners>
void RequiredAnimation(Fields& fields, std::string_view name, std::string& member,
                       const Ref<Owners>&... owners) {
  OptionalAnimation(fields, name, member, owners...).required = true;
}

// References that only one branch of a script uses. `flag` is the field that chooses the branch.
template <class T>
void RequiredIf(Fields& fields, std::string_view name, Ref<T>& member, const bool& flag) {
  fields.Optional(name, member).Check([&] { return flag && !member ? "is required" : ""; });
}

template <class T>
void RequiredUnless(Fields& fields, std::string_view name, Ref<T>& member, const bool& flag) {
  fields.Optional(name, member).Check([&] { return !flag && !member ? "is required" : ""; });
}

}  // namespace morvane::game
