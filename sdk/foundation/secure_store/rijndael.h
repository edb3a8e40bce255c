#pragma once

#include <array>

#include "sdk/foundation/secure_store/bytes.h"

namespace morvane::sdk {

// Rijndael with a 256-bit block and key, in CBC mode with PKCS#7 padding. AES is the same cipher with a
// 128-bit block, and that is the only size that the maintained libraries offer.
class Rijndael256 {
 public:
  static constexpr std::size_t kBlockSize = 32;
  using Block = std::array<std::uint8_t, kBlockSize>;

  explicit Rijndael256(const Block& key);

  Bytes Encrypt(const Block& iv, ByteView plaintext) const;

  // Throws StoreFormatError when the length or the padding is wrong.
  Bytes Decrypt(const Block& iv, ByteView ciphertext) const;

 private:
  static constexpr int kRounds = 14;

  Block EncryptBlock(Block state) const;
  Block DecryptBlock(Block state) const;

  std::array<Block, kRounds + 1> roundKeys;
};

}  // namespace morvane::sdk
