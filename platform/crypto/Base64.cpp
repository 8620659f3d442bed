/*
 * Converts between bytes and Base64 text through OpenSSL's block functions, sizing the output
 * beforehand and trimming it afterwards.
 */
#include "platform/crypto/Base64.h"

#include <openssl/evp.h>

#include "platform/crypto/CryptoError.h"

namespace Vessik::Engine {

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
  // Each started group of 3 bytes takes 4 characters, so 4 bytes give 8.
  std::string text(4 * ((bytes.size() + 2) / 3), '\0');
  int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

Bytes Base64::Decode(std::string_view text) {
  if (text.size() % 4 != 0) throw CryptoError("The input is not a valid Base64 text");
  Bytes bytes(3 * (text.size() / 4));
  int length = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (length < 0) throw CryptoError("The input is not a valid Base64 text");
  // EVP_DecodeBlock counts padding as zero bytes: "TQ==" reports 3, and its two '=' bring that
  // down to 1 byte.
  std::size_t padding = 0;
  for (auto it = text.rbegin(); it != text.rend() && *it == '=' && padding < 2; ++it) ++padding;
  bytes.resize(static_cast<std::size_t>(length) - padding);
  return bytes;
}

}  // namespace Vessik::Engine
