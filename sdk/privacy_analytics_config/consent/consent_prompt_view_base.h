#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "engine/scene/component.h"

namespace morvane::sdk {

// A popup that the default consent flow can show.
class ConsentPromptViewBase : public Component {
 public:
  // The ids of the links in its text.
  static constexpr std::string_view kPrivacyLink = "privacy";
  static constexpr std::string_view kTermsLink = "terms";

  // Called once, right after the popup has been made.
  virtual void Initialize() = 0;

  Callback<> onPromptDismissed;

 protected:
  void NotifyPromptDismissed() const { onPromptDismissed(); }
};

}  // namespace morvane::sdk
