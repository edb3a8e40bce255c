#pragma once

#include "sdk/foundation/localization/data_utility.h"
#include "sdk/foundation/localization/localize_helper.h"

namespace morvane::sdk {

// Reads the game's texts from a copy of the language's file in the data folder, and makes that copy anew
// whenever the file that ships has changed.
class DefaultLocalizeService final : public BaseLocalizeHelper, public ILocalizeService {
 public:
  std::optional<std::string> TryGet(std::string_view key) const override;
  void InvokeLanguageChangeWhenReady() override;
  void UnloadData() override {}

 private:
  void LoadData(const std::string& targetLanguageCode) override;
  static void ImportLanguage(const std::string& languageCode, const std::string& md5Hash);
  static std::optional<std::string> FaultOfCopy(std::string_view content, const std::string& source);

  Texts translations;
};

}  // namespace morvane::sdk
