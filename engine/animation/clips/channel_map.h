#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>

#include "engine/content/node.h"

namespace morvane {

// How the value of a property is written.
enum class ValueForm {
  Number,
  Pair,   // [x, y]
  Scale,  // A pair, or one number for both.
  Color,
  Flag,
  Picture,
};

// Where a property lies in a pose: its value takes up consecutive channels.
struct Binding {
  ValueForm form = ValueForm::Number;
  int firstChannel = 0;
};

// A property that a kind of target has, and where its value starts among the target's channels.
struct KeyableProperty {
  std::string_view name;
  ValueForm form;
  int part;
};

// For a target whose channels start at `firstChannel`. Nothing when it has no property of that name.
inline std::optional<Binding> BindAmong(std::span<const KeyableProperty> properties, std::string_view name,
                                        int firstChannel) {
  const auto property = std::ranges::find(properties, name, &KeyableProperty::name);
  if (property == properties.end()) return std::nullopt;
  return Binding{property->form, firstChannel + property->part};
}

// Gives meaning to the names that keys are written under, such as "head.turn".
class IChannelMap {
 public:
  virtual ~IChannelMap() = default;

  // Nothing when there is no such target or it has no such property.
  virtual std::optional<Binding> Bind(std::string_view target, std::string_view property) = 0;

  // What stands for the picture in a channel.
  virtual float NumberOfPicture(const Node& name) { name.Fail("pictures cannot be keyed here"); }
};

}  // namespace morvane
