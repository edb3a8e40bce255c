#pragma once

#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/io/locale.h"

namespace morvane::sdk {

// The texts of one language at a time, by key. A language goes by its code.
class ILocalizeHelper {
 public:
  virtual ~ILocalizeHelper() = default;

  virtual const std::string& ActiveLanguage() const = 0;

  // Changes to the language chosen earlier, or else to the device's.
  virtual void InitializeDefault() = 0;
  virtual void Change(std::string newLanguage) = 0;
  void ChangeBySystemLanguage(const Locale& systemLanguage) { Change(systemLanguage.code); }

  virtual std::optional<std::string> TryGet(std::string_view key) const = 0;

  std::string Get(std::string_view key, std::string_view fallback = {}) const {
    return TryGet(key).value_or(std::string(fallback));
  }
};

// The helper that holds the game's own texts.
class ILocalizeService : public virtual ILocalizeHelper {
 public:
  // Raises `Globarin::OnLanguageChange` once the new language's texts are in place.
  virtual void InvokeLanguageChangeWhenReady() = 0;
};

// A helper that follows every switch of `Globarin` for as long as it lives.
class BaseLocalizeHelper : public Object, public virtual ILocalizeHelper {
 public:
  const std::string& ActiveLanguage() const final { return activeLanguage; }
  void InitializeDefault() override;

  // A language that is not switched on gives way to the default one. While a load is under way the request
  // is dropped.
  void Change(std::string newLanguage) final;

  virtual void UnloadData() = 0;

  bool IsBusy() const { return isBusy; }

 protected:
  BaseLocalizeHelper() { Inject(); }

  // Clears `isBusy` when the load is done.
  virtual void LoadData(const std::string& targetLanguageCode) = 0;

  bool isBusy = false;

 private:
  void Inject();
  void SetActiveLanguage(const std::string& code);

  std::string activeLanguage;
  std::string targetLanguage;
};

}  // namespace morvane::sdk
