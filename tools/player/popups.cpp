#include "tools/player/popups.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/ui_probe.h"

namespace morvane::playtest {
namespace {

constexpr int kLowestPopupOrder = 200;
constexpr int kBannerOrder = 500;

// It lies under the popups, but once opened by hand it stays over the level until it is closed.
constexpr std::string_view kNotebookExit = "Notebook/Book/Exit";

bool IsOnPopup(const Control& control) {
  if (control.Self().Path().ends_with(kNotebookExit)) return true;
  const int order = control.Self().GetInParents<Canvas>()->order;
  return order >= kLowestPopupOrder && order != kBannerOrder;
}

}  // namespace

std::vector<std::string> WaysOut(const Answers& answers) {
  return {
      answers.acceptsConsent ? "Answers/Accept" : "Answers/Refuse",
      answers.playsSpecialLevels ? "Play" : "NoThanks",
      "OK",
      "Great",    // The coffin's message on the map.
      "CloseAd",  // It appears once closing an ad loses no reward.
      "AskLater",
      "SkipVersion",
      "List/Outside",  // Beside an open list, which closes it.
      "Close",
      std::string(kNotebookExit),
  };
}

std::vector<std::string> WaysOn() {
  return {
      "Next",
      "ClaimFree",
      "ClaimPage/Safe/Buttons/Next",
      "Window/Panel/Body/Play",  // The map's offer of the next level.
      "LetsPlay",                // The map's way on past its last button.
  };
}

bool DismissPopup(Hand& hand, const Answers& answers) {
  std::vector<Ref<Control>> controls = PressableControls();
  std::erase_if(controls, [](const Ref<Control>& control) { return !IsOnPopup(*control); });
  if (controls.empty()) return false;

  for (const std::string& name : WaysOut(answers)) {
    const auto found = std::ranges::find_if(controls, [&name](const Ref<Control>& control) {
      return control->Self().Path().ends_with("/" + name);
    });
    if (found == controls.end()) continue;
    hand.Tap(*(*found)->PressPoint());
    return true;
  }
  return false;
}

std::string PressableNames() {
  std::string names;
  for (const Ref<Control>& control : PressableControls()) {
    names += (names.empty() ? "" : ", ") + control->Self().Path();
  }
  return names.empty() ? "nothing" : names;
}

}  // namespace morvane::playtest
