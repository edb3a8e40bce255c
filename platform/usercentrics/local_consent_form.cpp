/*
 * Runs one layer of the consent form. `Show` fills in the switches and wires the buttons, which
 * lead to `End`, except that the choose button hides this layer behind a second one. `End`
 * destroys the object and hands the outcome to the callback.
 */
#include "platform/usercentrics/local_consent_form.h"

namespace morvane::platform {

void LocalConsentForm::Describe(Fields& fields) {
  fields.Required("acceptButton", acceptButton);
  fields.Required("refuseButton", refuseButton);
  fields.Optional("chooseButton", chooseButton);
  fields.Optional("saveButton", saveButton);
  fields.Optional("closeButton", closeButton);
  fields.Optional("switches", switches);
}

void LocalConsentForm::Show(const ConsentChoices& current, bool closable, Callback<Outcome> onEnded) {
  catalog = LocalConsentCatalog::Load();
  ended = std::move(onEnded);
  Self().KeepAcrossScenes();
  for (const auto& [category, toggle] : switches) toggle->SetOnSilently(current.contains(category));

  acceptButton->onClick.Add(this, [this] { End(catalog->Everything()); });
  // An empty set is a choice that refuses everything, unlike the `nullopt` of the close button.
  refuseButton->onClick.Add(this, [this] { End(ConsentChoices()); });
  // Captured by copy, since the click comes after `Show` has returned.
  if (chooseButton) chooseButton->onClick.Add(this, [this, current] { OpenSecondLayer(current); });
  if (saveButton) saveButton->onClick.Add(this, [this] { End(Switched()); });
  if (closeButton) {
    closeButton->Self().SetActive(closable);
    closeButton->onClick.Add(this, [this] { End(std::nullopt); });
  }
}

// Closing the second layer leads back here, so the user cannot leave without a choice.
void LocalConsentForm::OpenSecondLayer(const ConsentChoices& current) {
  // A choice made in the second layer ends this one too, which passes it on to its own callback.
  const auto goOn = [this](Outcome outcome) { outcome ? End(outcome) : Self().SetActive(true); };
  catalog->secondLayer.Instantiate()->Get<LocalConsentForm>()->Show(current, /*closable=*/true, {this, goOn});
  // Hidden last, so that this layer stays visible if opening the second one throws.
  Self().SetActive(false);
}

ConsentChoices LocalConsentForm::Switched() const {
  ConsentChoices choices;
  for (const auto& [category, toggle] : switches) {
    if (toggle->IsOn()) choices.insert(category);
  }
  return choices;
}

void LocalConsentForm::End(Outcome outcome) {
  Self().Destroy();
  std::exchange(ended, nullptr)(outcome);
}

}  // namespace morvane::platform
