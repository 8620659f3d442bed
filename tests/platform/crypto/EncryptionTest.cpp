/*
 * Checks the encrypted container from both sides: files made by Encryption are opened with a
 * separately derived key, and containers sealed here around chosen plaintext are given to
 * DecryptFile. A container is a 16-byte IV, a 16-byte salt and AES-256-CBC ciphertext; inside lie
 * an 8-byte length, an 8-byte tag, the payload and its SHA-256 digest. Open, Seal and Plain build
 * on that layout, so a change of format has to be made in them as well.
 */
#include "platform/crypto/Encryption.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <string>

#include "platform/crypto/BlockCipher.h"
#include "platform/crypto/CryptoError.h"
#include "platform/crypto/CryptoHelpException.h"
#include "platform/crypto/Digest.h"
#include "platform/storage/BinaryReader.h"
#include "platform/storage/BinaryWriter.h"

namespace Vessik::Engine {
namespace {

constexpr const char* Password = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMN";
constexpr std::uint64_t Tag = 0x1234'5678'9ABC'DEF0ull;

// The key of a container, derived here straight from OpenSSL.
Bytes KeyFor(std::span<const std::uint8_t> salt, const std::string& password = Password) {
  Bytes key(32);
  // The salt size, the 1000 iterations and the hash are written out instead of taken from
  // Encryption, so a change there makes these tests fail and does not pass unnoticed. Existing
  // files depend on the same figures.
  PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(), 16, 1000, EVP_sha1(), 32, key.data());
  return key;
}

// The content must hold at least the 32 bytes of IV and salt, as the subspans do not check their
// range.
Bytes Open(const Bytes& content) {
  auto salt = std::span(content).subspan(16, 16);
  return BlockCipher::DecryptAes256Cbc(KeyFor(salt), std::span(content).subspan(0, 16), std::span(content).subspan(32));
}

// A container around any plaintext, so the checks after decryption can be hit.
Bytes Seal(const Bytes& plain, const std::string& password = Password) {
  // One random draw supplies the IV in its first half and the salt in its second.
  Bytes content = Encryption::GenerateRandomBytes(32);
  Bytes cipher = BlockCipher::EncryptAes256Cbc(KeyFor(std::span(content).subspan(16, 16), password),
                                               std::span(content).subspan(0, 16), plain);
  content.insert(content.end(), cipher.begin(), cipher.end());
  return content;
}

// The length is passed separately from the payload, so a case can state one that does not match.
Bytes Plain(std::int64_t length, std::uint64_t tag, const Bytes& payload, const Bytes& digest) {
  BinaryWriter writer;
  writer.WriteInt64(length);
  writer.WriteUInt64(tag);
  writer.WriteBytes(payload);
  writer.WriteBytes(digest);
  return writer.Data();
}

// Turns the outcome into text that a table can hold: a help exception keeps its message, other
// crypto errors become "cipher", and "none" means that decryption succeeded. Any other type of
// exception escapes and fails the test.
std::string FailureOf(const Bytes& content) {
  try {
    Encryption::DecryptFile(content, Password, Tag);
  } catch (const CryptoHelpException& e) {
    return std::string("help: ") + e.what();
  } catch (const CryptoError&) {
    return "cipher";
  }
  return "none";
}

TEST(EncryptionTest, ContainerIsIvSaltThenLengthTagPayloadAndDigestUnderAes) {
  Bytes payload{'a', 'b', 'c', 'd', 'e'};
  Bytes content = Encryption::EncryptFile(payload, Password, Tag);
  // The plaintext is 8 + 8 + 5 + 32 = 53 bytes, padded to 64; IV and salt add 32.
  ASSERT_EQ(content.size(), 96u);
  EXPECT_EQ(Open(content), Plain(5, Tag, payload, Digest::Sha256(payload)));
  EXPECT_EQ(Encryption::DecryptFile(content, Password, Tag), payload);
}

TEST(EncryptionTest, FileLengthIs32PlusThePaddedCiphertext) {
  struct Case {
    std::size_t payload;
    std::size_t file;
  };
  // Padding always adds at least one byte. A payload of 15 makes 63 bytes of plaintext, which pad
  // to 64, for a file of 96. A payload of 16 makes exactly 64, which takes a whole extra block to
  // 80, for a file of 112.
  for (auto [payload, file] : {Case{0, 96}, Case{3, 96}, Case{15, 96}, Case{16, 112}, Case{31, 112}, Case{32, 128}}) {
    Bytes content = Encryption::EncryptFile(Bytes(payload, 7), Password, Tag);
    EXPECT_EQ(content.size(), file) << payload;
    EXPECT_EQ(Encryption::ContainerSize(payload), file) << payload;
    EXPECT_EQ(Encryption::DecryptFile(content, Password, Tag).size(), payload);
  }
}

TEST(EncryptionTest, TheSamePayloadNeverGivesTheSameFileTwice) {
  Bytes payload(40, 1);
  Bytes first = Encryption::EncryptFile(payload, Password, Tag);
  Bytes second = Encryption::EncryptFile(payload, Password, Tag);
  EXPECT_EQ(first.size(), second.size());
  EXPECT_NE(Bytes(first.begin(), first.begin() + 16), Bytes(second.begin(), second.begin() + 16));
  EXPECT_NE(Bytes(first.begin() + 16, first.begin() + 32), Bytes(second.begin() + 16, second.begin() + 32));
  EXPECT_NE(first, second);
}

TEST(EncryptionTest, ForeignAndDamagedContainersFailAsTheirFaultSays) {
  Bytes payload{1, 2, 3, 4};
  Bytes good = Encryption::EncryptFile(payload, Password, Tag);
  Bytes cut(good.begin(), good.end() - 5);
  // The 64 bytes of ciphertext become 48, still whole blocks, so the size alone does not give the
  // cut away as it does for the cut of 5 bytes.
  Bytes cutToBlock(good.begin(), good.end() - 16);
  Bytes header(good.begin(), good.begin() + 20);
  Bytes flipped = good;
  // Byte 40 lies in the first ciphertext block. Under CBC this garbles the whole first plaintext
  // block, which holds the length and tag, and flips one bit in the next.
  flipped[40] ^= 0x01;
  Bytes digest = Digest::Sha256(payload);
  Bytes wrongDigest = digest;
  wrongDigest[0] ^= 0xFF;
  struct Case {
    const char* what;
    Bytes content;
    std::string failure;
  };
  // The sealed cases decrypt properly and so reach the checks on the plaintext. A stated length of
  // 40 runs past the 36 bytes that follow the tag, and ten zero bytes hold a length but only two
  // bytes of the tag.
  const Case cases[] = {
      {"other password", Encryption::EncryptFile(payload, "another password", Tag), "cipher-or-destroyed"},
      {"other tag", Encryption::EncryptFile(payload, Password, Tag + 1), "help: File destroyed"},
      {"ciphertext cut mid-block", cut, "cipher"},
      {"ciphertext cut to a block", cutToBlock, "cipher-or-destroyed"},
      {"shorter than the header", header, "cipher"},
      {"header only", Bytes(good.begin(), good.begin() + 32), "cipher"},
      {"empty file", Bytes{}, "cipher"},
      {"flipped byte", flipped, "cipher-or-destroyed"},
      {"wrong digest", Seal(Plain(4, Tag, payload, wrongDigest)), "help: File destroyed"},
      {"short digest", Seal(Plain(4, Tag, payload, Bytes(digest.begin(), digest.begin() + 31))), "help: File destroyed"},
      {"length past the payload", Seal(Plain(40, Tag, payload, digest)), "help: File destroyed"},
      {"plaintext without its tag", Seal(Bytes(10, 0)), "cipher"},
  };
  for (const auto& c : cases) {
    std::string failure = FailureOf(c.content);
    if (c.failure == "cipher-or-destroyed") {
      // A wrong key or a garbled block fails the padding, or, rarely, passes it and fails a check.
      EXPECT_TRUE(failure == "cipher" || failure == "help: File destroyed") << c.what << ": " << failure;
    } else {
      EXPECT_EQ(failure, c.failure) << c.what;
    }
  }
}

TEST(EncryptionTest, BytesAfterTheCiphertextThatTheLengthImpliesAreNeverRead) {
  Bytes payload{'p', 'a', 'y'};
  Bytes good = Encryption::EncryptFile(payload, Password, Tag);
  // A tail of 16 keeps the ciphertext in whole blocks and the other sizes break it, so neither the
  // file size nor the last block can be used to find the end. Fresh random tails in each round
  // keep one lucky pattern from deciding the result.
  for (std::size_t tail : {1, 15, 16, 17, 100}) {
    for (int round = 0; round < 16; ++round) {
      Bytes content = good;
      Bytes extra = Encryption::GenerateRandomBytes(tail);
      content.insert(content.end(), extra.begin(), extra.end());
      EXPECT_EQ(Encryption::DecryptFile(content, Password, Tag), payload) << tail << " bytes appended";
    }
  }
}

TEST(EncryptionTest, PayloadShorterThanANegativeLengthIsASizeMismatch) {
  // No payload is read for a negative length; the digest of nothing then matches.
  EXPECT_EQ(FailureOf(Seal(Plain(-1, Tag, {}, Digest::Sha256(Bytes{})))), "help: File size mismatch");
}

TEST(EncryptionTest, CheckByteArraysNeedsTheSameLengthAndBytes) {
  EXPECT_TRUE(Encryption::CheckByteArrays(Bytes{1, 2}, Bytes{1, 2}));
  EXPECT_FALSE(Encryption::CheckByteArrays(Bytes{1, 2}, Bytes{1, 3}));
  // The first array is a prefix of the second, so comparing only the shared bytes would wrongly
  // accept it.
  EXPECT_FALSE(Encryption::CheckByteArrays(Bytes{1, 2}, Bytes{1, 2, 3}));
}

}  // namespace
}  // namespace Vessik::Engine
