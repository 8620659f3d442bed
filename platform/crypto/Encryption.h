#pragma once
// The encrypted container of a stored asset, built and read in memory.
//
//   offset  length  content
//   0       16      IV, fresh random bytes, in the clear
//   16      16      salt, fresh random bytes, in the clear
//   32      n       AES-256-CBC (PKCS#7) of: L (int64, the payload length),
//                   the check tag (uint64), the payload, SHA-256 of the payload
//
// All integers little-endian. Key: PBKDF2-HMAC-SHA1 of the password's UTF-8
// bytes with the salt, 1000 iterations, 32 bytes. n = 16 × (⌊(L + 48) / 16⌋ + 1).
// No magic number, version or names: only a build with the same password and
// tag reads a file.
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/storage/Bytes.h"

namespace Vessik::Engine {

class Encryption {
 public:
  static constexpr int KeyIterations = 1000;
  static constexpr std::size_t HeaderSize = 32;  // IV and salt

  // The whole content of the container file of `payload`; a new IV and salt
  // every time, so the same payload never gives the same file twice.
  static Bytes EncryptFile(std::span<const std::uint8_t> payload, std::string_view password, std::uint64_t fcTag);

  // The payload of the container file `content`. Throws CryptoError when it
  // does not decrypt (shorter than its header, wrong password, damaged
  // bytes) and CryptoHelpException when it decrypts to the wrong tag, a wrong
  // or short digest ("File destroyed") or too few payload bytes ("File size
  // mismatch"). Only the ciphertext that the stored length implies is read:
  // bytes after it are ignored.
  static Bytes DecryptFile(std::span<const std::uint8_t> content, std::string_view password, std::uint64_t fcTag);

  // The length of the container file of a payload of `payloadLength` bytes.
  static std::size_t ContainerSize(std::size_t payloadLength) { return HeaderSize + 16 * ((payloadLength + 48) / 16 + 1); }

  // `count` bytes from OpenSSL's random source.
  static Bytes GenerateRandomBytes(std::size_t count);
  // Same length and no position differs.
  static bool CheckByteArrays(std::span<const std::uint8_t> b1, std::span<const std::uint8_t> b2);
};

}  // namespace Vessik::Engine
