/*
 * Computes digests through OpenSSL's one-shot EVP call and formats bytes as hex, with one helper
 * behind both algorithms.
 */
#include "platform/crypto/Digest.h"

#include <openssl/evp.h>

#include "platform/crypto/CryptoError.h"

namespace Vessik::Engine {

namespace {
// The result's size comes from the algorithm: 16 bytes for MD5, 32 for SHA-256.
Bytes Hash(const EVP_MD* type, std::span<const std::uint8_t> bytes) {
  Bytes digest(static_cast<std::size_t>(EVP_MD_get_size(type)));
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, type, nullptr) != 1) {
    throw CryptoError("The digest could not be computed");
  }
  return digest;
}
}  // namespace

Bytes Digest::Md5(std::span<const std::uint8_t> bytes) { return Hash(EVP_md5(), bytes); }

Bytes Digest::Sha256(std::span<const std::uint8_t> bytes) { return Hash(EVP_sha256(), bytes); }

// Hashes the characters as they are stored, with no terminator or conversion.
Bytes Digest::Sha256(std::string_view text) {
  return Sha256(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string Digest::ToHex(std::span<const std::uint8_t> bytes) {
  static constexpr char Digits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (std::uint8_t byte : bytes) {
    // The high half goes first, so 0x3A gives "3a" and a small byte such as 0x05 keeps its zero,
    // "05".
    hex.push_back(Digits[byte >> 4]);
    hex.push_back(Digits[byte & 0x0F]);
  }
  return hex;
}

}  // namespace Vessik::Engine
