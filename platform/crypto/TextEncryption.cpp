#include "platform/crypto/TextEncryption.h"

#include <openssl/evp.h>

#include "platform/crypto/BlockCipher.h"
#include "platform/crypto/CryptoError.h"
#include "platform/crypto/Digest.h"

namespace Vessik::Engine {

namespace {
std::span<const std::uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The two-key Triple-DES key: the MD5 digest of the key text.
Bytes GetCryptoProvider(std::string_view keyStr) { return Digest::Md5(AsBytes(keyStr)); }

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
  std::string text(4 * ((bytes.size() + 2) / 3), '\0');
  int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

Bytes Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) throw CryptoError("The input is not a valid Base64 text");
  Bytes bytes(3 * (text.size() / 4));
  int length = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (length < 0) throw CryptoError("The input is not a valid Base64 text");
  std::size_t padding = 0;
  for (auto it = text.rbegin(); it != text.rend() && *it == '=' && padding < 2; ++it) ++padding;
  bytes.resize(static_cast<std::size_t>(length) - padding);
  return bytes;
}

bool IsKept(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}
}  // namespace

std::string TextEncryption::Encrypt(std::string_view plainString, std::string_view keyStr) {
  Bytes cipher = BlockCipher::EncryptTripleDesEcb(GetCryptoProvider(keyStr), AsBytes(plainString));
  return RemoveNonAlphanumericChars(Base64Encode(cipher));
}

std::string TextEncryption::Decrypt(std::string_view encryptedString, std::string_view keyStr) {
  Bytes plain = BlockCipher::DecryptTripleDesEcb(GetCryptoProvider(keyStr), Base64Decode(encryptedString));
  return std::string(plain.begin(), plain.end());
}

std::string TextEncryption::RemoveNonAlphanumericChars(std::string_view text) {
  std::string kept;
  for (char c : text) {
    if (IsKept(c)) kept.push_back(c);
  }
  return kept;
}

}  // namespace Vessik::Engine
