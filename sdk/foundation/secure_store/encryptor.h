#pragma once

#include "sdk/foundation/secure_store/rijndael.h"

namespace morvane::sdk {

// Turns a store's bytes into its blob and back. A blob is 32 bytes of salt, 32 bytes of initialisation
// vector and the ciphertext. Calls share no state, so any number of threads may use one encryptor.
class Encryptor {
 public:
  explicit Encryptor(std::string passPhrase) : passPhrase(std::move(passPhrase)) {}

  // Draws a fresh salt and initialisation vector each time.
  Bytes Encrypt(ByteView plaintext) const;

  // Throws StoreFormatError when the blob is too short or does not end in valid padding.
  Bytes Decrypt(ByteView blob) const;

  // PBKDF2 with HMAC-SHA1 over the pass phrase and the salt.
  Rijndael256::Block DeriveKey(ByteView salt) const;

  static Rijndael256::Block Generate256BitsOfRandomEntropy();

 private:
  std::string passPhrase;
};

}  // namespace morvane::sdk
