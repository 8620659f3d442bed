/*
 * Checks name encryption against fixed cipher texts. Encrypt yields enciphered Base64 passed
 * through a filter, and that filter is lossy, so the Decrypt tests work from the full Base64 form
 * and expect a CryptoError for filtered text.
 */
#include "platform/crypto/TextEncryption.h"

#include <gtest/gtest.h>

#include "platform/crypto/CryptoError.h"

namespace Vessik::Engine {
namespace {

// Reference values from the OpenSSL command line: des-ede (two-key, ECB)
// keyed by the MD5 of "test key", then Base64.
TEST(TextEncryptionTest, EnciphersNamesAsTripleDesBase64WithOnlyLettersAndDigitsKept) {
  EXPECT_EQ(TextEncryption::Encrypt("Settings", "test key"), "xP5Tdg4re1Q3hbnbrtUQNA");
  // Thirteen characters pad to 16 bytes, which is 24 Base64 characters; dropping '/' and '=='
  // leaves these 21.
  EXPECT_EQ(TextEncryption::Encrypt("LevelProgress", "test key"), "h4VeRW3JgnoL9tXEyc15g");  // '/' and '==' dropped
  // Empty text still enciphers to one 8-byte block of padding: 12 Base64 characters, 11 once '='
  // is dropped.
  EXPECT_EQ(TextEncryption::Encrypt("", "test key"), "N4W5267VEDQ");
}

TEST(TextEncryptionTest, TheKeyChangesTheName) {
  EXPECT_NE(TextEncryption::Encrypt("Settings", "test key"), TextEncryption::Encrypt("Settings", "test kez"));
}

TEST(TextEncryptionTest, DecryptInvertsAnUnfilteredCipherText) {
  EXPECT_EQ(TextEncryption::Decrypt("h4VeRW3/JgnoL9tXEyc15g==", "test key"), "LevelProgress");
  EXPECT_EQ(TextEncryption::Decrypt("xP5Tdg4re1Q3hbnbrtUQNA==", "test key"), "Settings");
}

TEST(TextEncryptionTest, DecryptRejectsFilteredOrForeignText) {
  // At 21 characters the text is no longer a multiple of four, so it cannot be complete Base64.
  EXPECT_THROW(TextEncryption::Decrypt("h4VeRW3JgnoL9tXEyc15g", "test key"), CryptoError);
  EXPECT_THROW(TextEncryption::Decrypt("not base64!", "test key"), CryptoError);
}

TEST(TextEncryptionTest, FilterKeepsLettersDigitsDashAndUnderscore) {
  EXPECT_EQ(TextEncryption::RemoveNonAlphanumericChars("a+b/c=D-9_é"), "abcD-9_");
}

}  // namespace
}  // namespace Vessik::Engine
