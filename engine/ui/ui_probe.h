#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/ui_text.h"

// What is on the screen, as a player would find it. For tests and tools.
namespace morvane {

// From the back to the front.
std::vector<Ref<Control>> PressableControls();

// The frontmost control that can be pressed and whose object's path is `name` or ends in "/" and `name`.
Ref<Control> FindPressable(std::string_view name);

// The texts that are on, not empty, not faded away and at least partly in view. They may be covered.
std::vector<Ref<UiText>> ShownTexts();

}  // namespace morvane
