#pragma once

#include <memory>

#include "engine/core/task.h"
#include "sdk/foundation/secure_store/encryptor.h"
#include "sdk/foundation/secure_store/stored_form.h"

namespace morvane::sdk {

enum class CofferlyError { Unknown, CorruptedFile };

// Called on the thread that opens or saves the store.
using CofferlyErrorHandler = Callback<CofferlyError>;

// An encrypted map from texts to values that outlasts the run, for the main thread. One that cannot be read
// tells its error handler and starts empty. What has not been saved is lost at quit.
class Cofferly {
 public:
  // Kept as Base64 in the preference `id`.
  static std::shared_ptr<Cofferly> PlayerPrefs(std::string id, CofferlyErrorHandler onError = nullptr,
                                               bool autosave = false);

  // The same, decoded and decrypted on a worker.
  static Task<std::shared_ptr<Cofferly>> PlayerPrefsAsync(std::string id,
                                                          CofferlyErrorHandler onError = nullptr,
                                                          bool autosave = false);

  // Kept in the file "<id>.cofferly" of the data folder.
  static std::shared_ptr<Cofferly> PersistentPath(std::string id, CofferlyErrorHandler onError = nullptr,
                                                  bool autosave = false);

  virtual ~Cofferly() = default;

  // Throws `InvalidCastError` for a value of another type. `stored_form.h` has the types.
  template <class T>
  T Get(std::string_view key, T defaultValue = {}) const {
    const StoredValue* stored = storedValues.Find(key);
    return stored ? FromStored<T>(*stored) : defaultValue;
  }

  template <class T>
  void Set(std::string_view key, const T& value) {
    storedValues.Set(key, ToStored(value));
    if (autoSave) Save();
  }

  bool Has(std::string_view key) const { return storedValues.Find(key) != nullptr; }

  // Writes the whole map. When that fails, what was stored before stays.
  void Save();

  // Changes made here directly are not saved automatically.
  StoredMap storedValues;

 protected:
  Cofferly(std::string id, CofferlyErrorHandler onError, bool autosave);

  virtual void Write(ByteView blob) = 0;

  const std::string id;

 private:
  void FromBase64Text(std::string_view text);
  void FromDecryptedBytes(ByteView blob);
  Bytes ToEncryptedBytes() const;
  void ReportCorrupted(std::string_view process) const;

  const CofferlyErrorHandler errorCallback;
  const bool autoSave;
  const Encryptor encryptor;
};

}  // namespace morvane::sdk
