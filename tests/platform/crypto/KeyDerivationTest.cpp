/*
 * Compares KeyDerivation's PBKDF2 with HMAC-SHA1 against two references: fixed vectors with known
 * keys, and OpenSSL's result for the same input. The second test repeats the OpenSSL comparison
 * over 200 random inputs, to reach lengths that the vectors miss.
 */
#include "platform/crypto/KeyDerivation.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <random>
#include <string>

#include "platform/crypto/Digest.h"
#include "platform/crypto/Encryption.h"

namespace Vessik::Engine {
namespace {

Bytes OpenSslPbkdf2(const std::string& password, const Bytes& salt, int iterations, std::size_t length) {
  Bytes key(length);
  // OpenSSL returns 1 on success. A failure is recorded here but does not stop the test, and the
  // key then goes back to the caller regardless.
  EXPECT_EQ(PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(), static_cast<int>(salt.size()),
                              iterations, EVP_sha1(), static_cast<int>(length), key.data()),
            1);
  return key;
}

Bytes BytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

TEST(KeyDerivationTest, GivesTheStandardPbkdf2HmacSha1VectorsAsOpenSslDoes) {
  using namespace std::string_literals;
  struct Case {
    std::string password;
    std::string salt;
    int iterations;
    std::size_t length;
    const char* key;  // hex
  };
  // SHA-1 yields 20 bytes, so the 25-byte key needs a second block cut to 5 bytes, and the 16-byte
  // key cuts the first. The s suffix keeps the text after each embedded zero, which a plain
  // literal would lose when converted to a string.
  const Case cases[] = {
      {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
      {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
      {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
      {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
       "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
      {"pass\0word"s, "sa\0lt"s, 4096, 16, "56fa6aa75548099dcc37d7f03425e0c3"},
  };
  for (const auto& c : cases) {
    Bytes key = KeyDerivation::Pbkdf2HmacSha1(c.password, BytesOf(c.salt), c.iterations, c.length);
    EXPECT_EQ(Digest::ToHex(key), c.key) << c.password << " " << c.iterations;
    EXPECT_EQ(key, OpenSslPbkdf2(c.password, BytesOf(c.salt), c.iterations, c.length)) << c.password;
  }
}

TEST(KeyDerivationTest, GivesOpenSslsBytesForRandomPasswordsSaltsAndLengths) {
  // The fixed seed repeats the passwords, iteration counts and lengths from run to run; the salt's
  // bytes come from Encryption instead, and only its length from this generator.
  std::mt19937 random(20260314);
  auto upTo = [&](int most) { return std::uniform_int_distribution<int>(0, most)(random); };
  for (int round = 0; round < 200; ++round) {
    std::string password(static_cast<std::size_t>(upTo(130)), '\0');  // past the 64-byte block of HMAC too
    // Any byte may occur, zeros included, and both password and salt may be empty.
    for (char& c : password) c = static_cast<char>(upTo(255));
    Bytes salt = Encryption::GenerateRandomBytes(static_cast<std::size_t>(upTo(40)));
    // Only the first ten rounds go up to the full iteration count and one beyond; the rest stay at
    // 51 or fewer, which limits the running time.
    int iterations = 1 + upTo(round < 10 ? Encryption::KeyIterations : 50);
    // Lengths run from 1 to 71 bytes, so a key takes between one and four SHA-1 blocks.
    auto length = static_cast<std::size_t>(1 + upTo(70));
    EXPECT_EQ(KeyDerivation::Pbkdf2HmacSha1(password, salt, iterations, length),
              OpenSslPbkdf2(password, salt, iterations, length))
        << "round " << round;
  }
}

}  // namespace
}  // namespace Vessik::Engine
