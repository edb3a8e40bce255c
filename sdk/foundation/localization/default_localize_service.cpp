#include "sdk/foundation/localization/default_localize_service.h"

#include <fmt/format.h>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "sdk/foundation/localization/globarin.h"
#include "sdk/foundation/localization/language_file.h"
#include "sdk/foundation/localization/localization_utility.h"
#include "sdk/foundation/logging/log_extensions.h"

namespace morvane::sdk {
namespace {

// Many times the texts of any language.
constexpr size_t kMaxCopyBytes = size_t{1} << 20;

// A copy that cannot be read is set aside, and made anew like a missing one.
std::optional<std::string> ReadCopy(const std::string& copy) {
  DataFileRead file = ReadDataFile(copy, kMaxCopyBytes);
  if (!file.fault.empty()) {
    SetAside(copy);
    Log::Warn("{} {}. It is made anew from the game's own.", copy, file.fault);
  }
  return std::move(file.bytes);
}

}  // namespace

std::optional<std::string> DefaultLocalizeService::TryGet(std::string_view key) const {
  const auto found = translations.find(key);
  if (found == translations.end()) return std::nullopt;
  return found->second;
}

void DefaultLocalizeService::InvokeLanguageChangeWhenReady() {
  Globarin::InvokeLanguageChange();
}

void DefaultLocalizeService::LoadData(const std::string& targetLanguageCode) {
  const std::string expected = Globarin::Config()->SourceHash(targetLanguageCode);
  const std::string copy = LocalizationUtility::PersistentLanguageFilePath(targetLanguageCode);
  const std::string source = LocalizationUtility::LocalLanguageFilePath(targetLanguageCode);
  std::optional<std::string> content;
  // A folder of copies that is not the game's own is neither read nor written.
  if (LocalizationUtility::CheckRootDirectory()) {
    content = ReadCopy(copy);
    if (!content || LocalizationUtility::TryGetHash(targetLanguageCode) != expected) {
      ImportLanguage(targetLanguageCode, expected);
      content = ReadCopy(copy);
    } else if (const std::optional<std::string> fault = FaultOfCopy(*content, source)) {
      LogExtensions::Warn(
          this, fmt::format("{} is damaged: {}. It is made anew from the game's own.", copy, *fault));
      ImportLanguage(targetLanguageCode, expected);
      content = std::nullopt;
    }
  }
  // With no room for a copy, or a damaged one, the game still has its texts.
  if (!content) content = DataUtility::Read(source);

  LanguageFile file = LanguageFile::Parse(content.value_or(""));
  for (const std::string& complaint : file.complaints) LogExtensions::Warn(this, complaint);
  translations = std::move(file.texts);
  isBusy = false;
}

// A player may edit the copy, so only a copy that has lost a key of the file it was
// made from, counts as damaged. Without a readable source there is nothing to judge it by.
std::optional<std::string> DefaultLocalizeService::FaultOfCopy(std::string_view content,
                                                               const std::string& source) {
  const std::optional<std::string> shipped = DataUtility::Read(source);
  if (!shipped) return std::nullopt;
  const Texts texts = LanguageFile::Parse(content).texts;
  for (const auto& [key, text] : LanguageFile::Parse(*shipped).texts) {
    if (!texts.contains(key)) return fmt::format("it has no text for \"{}\"", key);
  }
  return std::nullopt;
}

// A failure leaves the earlier copy and its hash, so the next load tries again.
void DefaultLocalizeService::ImportLanguage(const std::string& languageCode, const std::string& md5Hash) {
  const std::string source = LocalizationUtility::LocalLanguageFilePath(languageCode);
  const std::optional<std::string> content = DataUtility::Read(source);
  if (!content) return Log::Info("Could not read {}", source);
  try {
    WriteFileAtomically(LocalizationUtility::PersistentLanguageFilePath(languageCode), *content);
    LocalizationUtility::SetHash(languageCode, md5Hash);
  } catch (const std::system_error& error) {
    Log::Info("{}", error.what());
  }
}

}  // namespace morvane::sdk
