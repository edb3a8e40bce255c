#include "sdk/foundation/secure_store/cofferly.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/core/workers.h"
#include "sdk/foundation/framework/managers/engine_main_thread_dispatcher.h"
#include "sdk/foundation/framework/qv_utility.h"
#include "sdk/foundation/secure_store/cofferly_config.h"
#include "sdk/foundation/secure_store/cofferly_utils.h"

namespace morvane::sdk {
namespace {

class CofferlyPlayerPrefs final : public Cofferly {
 public:
  CofferlyPlayerPrefs(std::string id, CofferlyErrorHandler onError, bool autosave)
      : Cofferly(std::move(id), std::move(onError), autosave) {}

 private:
  void Write(ByteView blob) override {
    Preferences::SetString(id, ToBase64(blob));
    Preferences::Save();
  }
};

class CofferlyPersistentPath final : public Cofferly {
 public:
  CofferlyPersistentPath(std::string id, CofferlyErrorHandler onError, bool autosave)
      : Cofferly(std::move(id), std::move(onError), autosave) {}

 private:
  void Write(ByteView blob) override {
    try {
      WriteFileAtomically(CofferlyUtils::GetPersistentPath(id), AsText(blob));
    } catch (const std::exception& error) {
      Log::Info("CofferlyPersistentPath.Save() operation raised an error. {0}", error.what());
    }
  }
};

std::string PassPhrase() {
  const Ref<CofferlyConfig> config = QVUtility::LoadConfig<CofferlyConfig>();
  return config ? config->passPhrase : "";
}

}  // namespace

Cofferly::Cofferly(std::string id, CofferlyErrorHandler onError, bool autosave)
    : id(std::move(id)), errorCallback(std::move(onError)), autoSave(autosave), encryptor(PassPhrase()) {}

std::shared_ptr<Cofferly> Cofferly::PlayerPrefs(std::string id, CofferlyErrorHandler onError, bool autosave) {
  const std::string text = Preferences::GetString(id);
  std::shared_ptr<Cofferly> store =
      std::make_shared<CofferlyPlayerPrefs>(std::move(id), std::move(onError), autosave);
  if (text.empty()) {
    Log::Info("Cofferly : No save file found. Creating new one.");
    return store;
  }
  store->FromBase64Text(text);
  return store;
}

Task<std::shared_ptr<Cofferly>> Cofferly::PlayerPrefsAsync(std::string id, CofferlyErrorHandler onError,
                                                           bool autosave) {
  const std::string text = Preferences::GetString(id);
  std::shared_ptr<Cofferly> store =
      std::make_shared<CofferlyPlayerPrefs>(std::move(id), std::move(onError), autosave);
  if (text.empty()) {
    // The step only says so. The map is empty already, and by then it may have been given values.
    EngineMainThreadDispatcher::Enqueue([] { Log::Info("Cofferly> No save file found. Creating new one."); });
  }
  return Workers::Run([store, text] {
    if (!text.empty()) store->FromBase64Text(text);
    return store;
  });
}

std::shared_ptr<Cofferly> Cofferly::PersistentPath(std::string id, CofferlyErrorHandler onError,
                                                   bool autosave) {
  const std::filesystem::path path = CofferlyUtils::GetPersistentPath(id);
  std::shared_ptr<Cofferly> store =
      std::make_shared<CofferlyPersistentPath>(std::move(id), std::move(onError), autosave);
  Log::Info("Cofferly> Path: {0}", path.string());
  if (const Bytes blob = CofferlyUtils::ReadFromDisk(path); !blob.empty()) store->FromDecryptedBytes(blob);
  return store;
}

void Cofferly::Save() {
  if (const Bytes blob = ToEncryptedBytes(); !blob.empty()) Write(blob);
}

// Text that is not Base64 is as damaged as a blob that does not decrypt.
void Cofferly::FromBase64Text(std::string_view text) {
  try {
    FromDecryptedBytes(FromBase64(text));
  } catch (const StoreFormatError&) {
    ReportCorrupted("deserialization");
  }
}

void Cofferly::FromDecryptedBytes(ByteView blob) {
  try {
    storedValues = CofferlyUtils::Deserialize(encryptor.Decrypt(blob));
  } catch (const std::exception&) {
    ReportCorrupted("deserialization");
  }
}

Bytes Cofferly::ToEncryptedBytes() const {
  try {
    return encryptor.Encrypt(CofferlyUtils::Serialize(storedValues));
  } catch (const std::exception&) {
    ReportCorrupted("serialization");
    return {};
  }
}

// Reports the exception that is being handled.
void Cofferly::ReportCorrupted(std::string_view process) const {
  Log::Info("Error raised at {} process {}", process, MessageOf(std::current_exception()));
  errorCallback(CofferlyError::CorruptedFile);
}

}  // namespace morvane::sdk
