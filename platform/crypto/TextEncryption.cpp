/*
 * Encrypts a text under the MD5 digest of a key text and filters the Base64 result. Decryption
 * decodes and deciphers but can't restore filtered characters, so it needs the full Base64 text.
 */
#include "platform/crypto/TextEncryption.h"

#include "platform/crypto/Base64.h"
#include "platform/crypto/BlockCipher.h"
#include "platform/crypto/CryptoError.h"
#include "platform/crypto/Digest.h"

namespace Vessik::Engine {

namespace {
// Views the characters in place without a copy, so the text must outlive the span.
std::span<const std::uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The two-key Triple-DES key: the MD5 digest of the key text.
Bytes GetCryptoProvider(std::string_view keyStr) { return Digest::Md5(AsBytes(keyStr)); }

// Of standard Base64 this drops '+', '/' and the '=' padding: "ab+/c=" becomes "abc".
bool IsKept(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}
}  // namespace

std::string TextEncryption::Encrypt(std::string_view plainString, std::string_view keyStr) {
  Bytes cipher = BlockCipher::EncryptTripleDesEcb(GetCryptoProvider(keyStr), AsBytes(plainString));
  return RemoveNonAlphanumericChars(Base64::Encode(cipher));
}

std::string TextEncryption::Decrypt(std::string_view encryptedString, std::string_view keyStr) {
  Bytes plain = BlockCipher::DecryptTripleDesEcb(GetCryptoProvider(keyStr), Base64::Decode(encryptedString));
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
