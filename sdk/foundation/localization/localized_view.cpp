/*
 * Holds one `Subject` for each followed key and feeds it the text of the current language.
 * `Initialize` sets up the keys listed in the content with callbacks that write to their
 * components, while other code adds keys through `Set`. A language change then reaches both kinds
 * of subscriber through the subjects.
 */
#include "sdk/foundation/localization/localized_view.h"

#include "sdk/foundation/localization/globarin.h"
#include "sdk/foundation/logging/log_extensions.h"

namespace morvane::sdk {

void LocalizedView::Describe(Fields& fields) {
  fields.Optional("localizedTexts", localizedTexts).Check([this] { return UnknownKeys(); });
}

ILocalizeHelper& LocalizedView::Localizer() {
  if (!localizer) localizer = Globarin::MainService();
  if (!localizer) throw MissingReference(typeid(ILocalizeHelper*));
  return *localizer;
}

void LocalizedView::Set(const std::string& key, const TextCallback& callback) {
  // A second `Set` keeps the first subject and drops the new callback; `Subscribe` is the way to
  // add one to a key in use.
  if (subjects.contains(key)) return LogExtensions::Warn(Self(), key + " already exists.");
  subjects.emplace(key, std::make_shared<Subject<std::string>>(Localizer().Get(key)));
  Subscribe(key, callback);
}

void LocalizedView::Remove(const std::string& key) {
  if (subjects.erase(key) == 0) LogExtensions::Warn(Self(), key + " does not exist.");
}

void LocalizedView::Subscribe(const std::string& key, const TextCallback& callback) {
  if (const auto* subject = FindOrComplain(key)) subject->Subscribe(callback);
}

void LocalizedView::Unsubscribe(const std::string& key, const TextCallback& callback) {
  if (const auto* subject = FindOrComplain(key)) subject->Unsubscribe(callback);
}

void LocalizedView::Initialize() {
  localizer = Globarin::MainService();
  if (!localizer) return;
  for (const auto& [key, field] : localizedTexts) {
    // The reference is captured by value and tested at each call, so a key without a component is
    // passed over.
    Set(key, [field](bool, const std::string& text) {
      if (field) field->SetText(text);
    });
  }
}

void LocalizedView::OnFontChange(const std::string& newFont) {
  for (const auto& [key, field] : localizedTexts) {
    if (field) field->SetFont(newFont);
  }
}

void LocalizedView::OnLanguageChange() {
  // Walks a copy, since callbacks run by `SetValue` may call `Set` or `Remove` and so change
  // `subjects` during the loop. The copy shares the subjects: one removed meanwhile lives until
  // the pass ends and may still get its new text.
  for (const auto& [key, subject] : decltype(subjects)(subjects)) {
    if (std::optional<std::string> text = Localizer().TryGet(key)) subject->SetValue(std::move(*text));
  }
}

Subject<std::string>* LocalizedView::FindOrComplain(const std::string& key) {
  if (subjects.contains(key)) return subjects.at(key).get();
  LogExtensions::Error(Self(), key + " does not exist.");
  return nullptr;
}

std::string LocalizedView::UnknownKeys() const {
  std::vector<std::string_view> unknown;
  for (const auto& [key, field] : localizedTexts) {
    // Without a main service there is nothing to look the keys up in, so none is reported.
    if (Globarin::MainService() && !Globarin::MainService()->TryGet(key)) unknown.push_back(key);
  }
  return unknown.empty() ? "" : fmt::format("the language files have no {}", fmt::join(unknown, ", "));
}

}  // namespace morvane::sdk
