#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "platform/usercentrics/consent_catalog.h"

namespace morvane::platform {

// Either layer of the local consent platform: which one depends on the buttons that its template gives it.
// It destroys its object when it ends.
class LocalConsentForm final : public Component {
 public:
  // Nothing when the form was closed without a choice.
  using Outcome = const std::optional<ConsentChoices>&;

  void Describe(Fields& fields) override;

  // `onEnded` is called once.
  void Show(const ConsentChoices& current, bool closable, Callback<Outcome> onEnded);

 private:
  void OpenSecondLayer(const ConsentChoices& current);
  ConsentChoices Switched() const;
  void End(Outcome outcome);

  Ref<LocalConsentCatalog> catalog;
  Ref<Button> acceptButton;
  Ref<Button> refuseButton;
  Ref<Button> chooseButton;
  Ref<Button> saveButton;
  Ref<Button> closeButton;
  std::map<std::string, Ref<Toggle>> switches;  // By category.
  Callback<Outcome> ended;
};

}  // namespace morvane::platform
