#include "sdk/foundation/secure_store/encryptor.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>

namespace morvane::sdk {
namespace {

using Block = Rijndael256::Block;

constexpr int kDerivationIterations = 1000;
constexpr std::size_t kSaltSize = 32;
constexpr std::size_t kHeaderSize = kSaltSize + Rijndael256::kBlockSize;

}  // namespace

Bytes Encryptor::Encrypt(ByteView plaintext) const {
  // Without this, a build that lost its settings would write stores that anyone can read.
  if (passPhrase.empty()) throw std::runtime_error("No pass phrase is set.");

  const Block salt = Generate256BitsOfRandomEntropy();
  const Block iv = Generate256BitsOfRandomEntropy();
  Bytes blob = Rijndael256(DeriveKey(salt)).Encrypt(iv, plaintext);
  blob.insert(blob.begin(), iv.begin(), iv.end());
  blob.insert(blob.begin(), salt.begin(), salt.end());
  return blob;
}

Bytes Encryptor::Decrypt(ByteView blob) const {
  if (blob.size() < kHeaderSize) throw StoreFormatError("The blob is shorter than its header.");
  Block iv;
  std::ranges::copy(blob.subspan(kSaltSize, iv.size()), iv.begin());
  return Rijndael256(DeriveKey(blob.first(kSaltSize))).Decrypt(iv, blob.subspan(kHeaderSize));
}

Block Encryptor::DeriveKey(ByteView salt) const {
  Block key;
  if (PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), static_cast<int>(passPhrase.size()), salt.data(),
                             static_cast<int>(salt.size()), kDerivationIterations, key.size(),
                             key.data()) != 1) {
    throw std::runtime_error("The key could not be derived.");
  }
  return key;
}

Block Encryptor::Generate256BitsOfRandomEntropy() {
  Block bytes;
  if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("The random source failed.");
  return bytes;
}

}  // namespace morvane::sdk
