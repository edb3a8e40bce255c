#pragma once

#include <map>

#include "engine/ui/ui_text.h"
#include "sdk/foundation/framework/subject.h"
#include "sdk/foundation/localization/localized_view_base.h"

namespace morvane::sdk {

// Keeps text components, and whoever subscribes, in the game's language:
//
//   LocalizedView: {localizedTexts: {settings: Title, music: MusicRow/Label}}
//
// A key that the new language lacks keeps the text that it shows.
class LocalizedView : public LocalizedViewBase {
 public:
  using TextCallback = Subject<std::string>::SubscriptionCallback;

  void Describe(Fields& fields) override;

  ILocalizeHelper& Localizer();

  // Starts following a key. The callback is given its text at once.
  void Set(const std::string& key, const TextCallback& callback = nullptr);
  void Remove(const std::string& key);

  // For a key that has been set.
  void Subscribe(const std::string& key, const TextCallback& callback);
  void Unsubscribe(const std::string& key, const TextCallback& callback);

 protected:
  void Initialize() override;
  void OnFontChange(const std::string& newFont) override;
  void OnLanguageChange() override;

 private:
  Subject<std::string>* FindOrComplain(const std::string& key);
  std::string UnknownKeys() const;

  std::map<std::string, Ref<UiText>> localizedTexts;

  // Shared, since a subscriber may remove the key that is telling it of a change.
  std::map<std::string, std::shared_ptr<Subject<std::string>>> subjects;
};

}  // namespace morvane::sdk
