#include "sdk/foundation/secure_store/bytes.h"

#include <openssl/evp.h>

#include <algorithm>

namespace morvane::sdk {
namespace {

constexpr std::size_t kBytesPerGroup = 3;
constexpr std::size_t kDigitsPerGroup = 4;
constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string ToBase64(ByteView bytes) {
  const std::size_t groups = (bytes.size() + kBytesPerGroup - 1) / kBytesPerGroup;
  Bytes digits(groups * kDigitsPerGroup + 1);  // OpenSSL ends the text with a zero.
  digits.resize(EVP_EncodeBlock(digits.data(), bytes.data(), static_cast<int>(bytes.size())));
  return std::string(AsText(digits));
}

Bytes FromBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

  // OpenSSL takes "=" for a zero digit wherever it stands, so the text is checked here.
  const std::size_t end = std::min(digits.find_first_not_of(kDigits), digits.size());
  const std::string_view padding = std::string_view(digits).substr(end);
  if (digits.size() % kDigitsPerGroup != 0 || !std::string_view("==").starts_with(padding)) {
    throw StoreFormatError("The text is not valid Base64.");
  }

  Bytes bytes(digits.size() / kDigitsPerGroup * kBytesPerGroup);
  EVP_DecodeBlock(bytes.data(), AsBytes(digits).data(), static_cast<int>(digits.size()));
  bytes.resize(bytes.size() - padding.size());
  return bytes;
}

}  // namespace morvane::sdk
