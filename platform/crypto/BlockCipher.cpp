/*
 * Runs whole buffers through OpenSSL's EVP ciphers. The public methods pick the cipher, direction
 * and padding; a shared helper checks the key, does the work and turns OpenSSL failures into
 * CryptoError. A key or IV of the wrong size throws std::invalid_argument instead. Each call has
 * its own context, so no state carries over from one to the next.
 */
#include "platform/crypto/BlockCipher.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "platform/crypto/CryptoError.h"

namespace Vessik::Engine {

namespace {
// `iv` is null for ECB, which takes none; the CBC callers check its size first.
Bytes Run(const EVP_CIPHER* type, bool encrypt, std::span<const std::uint8_t> key, const std::uint8_t* iv,
          std::span<const std::uint8_t> input, bool padded = true) {
  if (key.size() != static_cast<std::size_t>(EVP_CIPHER_get_key_length(type))) {
    throw std::invalid_argument("cipher key of the wrong length");
  }
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  if (!context || EVP_CipherInit_ex(context.get(), type, nullptr, key.data(), iv, encrypt ? 1 : 0) != 1) {
    throw CryptoError("The cipher could not be set up");
  }
  if (!padded) EVP_CIPHER_CTX_set_padding(context.get(), 0);
  // The extra block leaves room for padding: 32 bytes encrypt to 48 under AES, since whole input
  // still gains a full block.
  Bytes output(input.size() + static_cast<std::size_t>(EVP_CIPHER_get_block_size(type)));
  int length = 0;
  int finalLength = 0;
  // Update writes the blocks it can finish and Final adds the rest after them. When decrypting,
  // Final checks the padding; a wrong key can pass by chance, so success does not prove the key
  // right.
  if (EVP_CipherUpdate(context.get(), output.data(), &length, input.data(), static_cast<int>(input.size())) != 1 ||
      EVP_CipherFinal_ex(context.get(), output.data() + length, &finalLength) != 1) {
    throw CryptoError(encrypt ? "The cipher failed" : "Padding is invalid and cannot be removed (wrong key or damaged bytes)");
  }
  output.resize(static_cast<std::size_t>(length + finalLength));
  return output;
}

// EVP takes the IV as a pointer without a size, so a shorter one would be read past its end.
void RequireIv(std::span<const std::uint8_t> iv) {
  if (iv.size() != 16) throw std::invalid_argument("AES needs a 16-byte IV");
}
}  // namespace

Bytes BlockCipher::EncryptAes256Cbc(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                    std::span<const std::uint8_t> plain) {
  RequireIv(iv);
  return Run(EVP_aes_256_cbc(), true, key, iv.data(), plain);
}

Bytes BlockCipher::DecryptAes256Cbc(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                    std::span<const std::uint8_t> cipher) {
  RequireIv(iv);
  return Run(EVP_aes_256_cbc(), false, key, iv.data(), cipher);
}

Bytes BlockCipher::DecryptAes256CbcUnpadded(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                            std::span<const std::uint8_t> cipher) {
  RequireIv(iv);
  // With padding off, input that is not whole blocks fails in Final, and nothing is stripped from
  // the output.
  return Run(EVP_aes_256_cbc(), false, key, iv.data(), cipher, false);
}

Bytes BlockCipher::EncryptTripleDesEcb(std::span<const std::uint8_t> key, std::span<const std::uint8_t> plain) {
  return Run(EVP_des_ede_ecb(), true, key, nullptr, plain);
}

Bytes BlockCipher::DecryptTripleDesEcb(std::span<const std::uint8_t> key, std::span<const std::uint8_t> cipher) {
  return Run(EVP_des_ede_ecb(), false, key, nullptr, cipher);
}

}  // namespace Vessik::Engine
