#pragma once
// One-shot symmetric ciphers with PKCS#7 padding over OpenSSL. A failed
// decryption (wrong key, damaged bytes, bad length) throws CryptoError.
#include <cstdint>
#include <span>

#include "platform/storage/Bytes.h"

namespace Vessik::Engine {

class BlockCipher {
 public:
  // AES with a 32-byte key in CBC mode with a 16-byte IV.
  static Bytes EncryptAes256Cbc(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                std::span<const std::uint8_t> plain);
  static Bytes DecryptAes256Cbc(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                std::span<const std::uint8_t> cipher);
  // The same without padding: whole 16-byte blocks in, as many bytes out.
  static Bytes DecryptAes256CbcUnpadded(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                        std::span<const std::uint8_t> cipher);
  // Two-key Triple-DES (a 16-byte key; the third key is the first) in ECB mode.
  static Bytes EncryptTripleDesEcb(std::span<const std::uint8_t> key, std::span<const std::uint8_t> plain);
  static Bytes DecryptTripleDesEcb(std::span<const std::uint8_t> key, std::span<const std::uint8_t> cipher);
};

}  // namespace Vessik::Engine
