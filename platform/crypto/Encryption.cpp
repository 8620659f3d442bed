/*
 * Packs a payload into an encrypted container and opens it again. The file is a 16-byte IV, a
 * 16-byte salt and the AES ciphertext of the payload's length, a tag, the payload and its SHA-256
 * digest. Each file gets a random IV and salt of its own, and the key comes from the password and
 * that salt, so the header must be read before anything is decrypted. Opening checks the padding,
 * tag, digest and length, in that order.
 */
#include "platform/crypto/Encryption.h"

#include <openssl/rand.h>

#include <algorithm>

#include "platform/crypto/BlockCipher.h"
#include "platform/crypto/CryptoError.h"
#include "platform/crypto/CryptoHelpException.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/KeyDerivation.h"
#include "platform/storage/BinaryReader.h"
#include "platform/storage/BinaryWriter.h"

namespace Vessik::Engine {

namespace {
constexpr std::size_t DigestSize = 32;

// The AES key of a file: PBKDF2-HMAC-SHA1 of the password with its salt.
Bytes CreateRijndaelKey(std::string_view password, std::span<const std::uint8_t> salt) {
  return KeyDerivation::Pbkdf2HmacSha1(password, salt, Encryption::KeyIterations, 32);
}

// The part of `cipher` that the container's length L implies: its first
// block holds L, and n = 16 × (⌊(L + 48) / 16⌋ + 1). A negative L reads as 0.
// A cipher shorter than that is taken whole, to fail as it does.
std::span<const std::uint8_t> ImpliedCiphertext(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                                std::span<const std::uint8_t> cipher) {
  if (cipher.size() < 16) return cipher;
  // In CBC mode the first block decrypts without those after it, so the length is known before the
  // rest is touched. Padding must be off, as this block is not the end of the message.
  Bytes first = BlockCipher::DecryptAes256CbcUnpadded(key, iv, cipher.first(16));
  std::int64_t length = BinaryReader(first).ReadInt64();
  // For L = 100 this gives 16 × (⌊148 / 16⌋ + 1) = 160 bytes; whatever follows them in the file is
  // ignored.
  std::size_t implied = Encryption::ContainerSize(static_cast<std::size_t>(std::max<std::int64_t>(length, 0))) -
                        Encryption::HeaderSize;
  return cipher.first(std::min(implied, cipher.size()));
}
}  // namespace

Bytes Encryption::EncryptFile(std::span<const std::uint8_t> payload, std::string_view password, std::uint64_t fcTag) {
  Bytes iv = GenerateRandomBytes(16);
  Bytes salt = GenerateRandomBytes(16);

  BinaryWriter plain;
  plain.WriteInt64(static_cast<std::int64_t>(payload.size()));
  plain.WriteUInt64(fcTag);
  plain.WriteBytes(payload);
  // The digest covers the payload alone, not the length or tag, which DecryptFile checks
  // separately.
  plain.WriteBytes(Digest::Sha256(payload));

  Bytes content = iv;
  content.insert(content.end(), salt.begin(), salt.end());
  Bytes cipher = BlockCipher::EncryptAes256Cbc(CreateRijndaelKey(password, salt), iv, plain.Data());
  content.insert(content.end(), cipher.begin(), cipher.end());
  return content;
}

Bytes Encryption::DecryptFile(std::span<const std::uint8_t> content, std::string_view password, std::uint64_t fcTag) {
  if (content.size() < HeaderSize) throw CryptoError("The file is shorter than its 32-byte header");
  auto iv = content.subspan(0, 16);
  auto salt = content.subspan(16, 16);
  Bytes key = CreateRijndaelKey(password, salt);
  Bytes plain = BlockCipher::DecryptAes256Cbc(key, iv, ImpliedCiphertext(key, iv, content.subspan(HeaderSize)));

  BinaryReader reader(plain);
  // Valid padding can still leave fewer than 16 bytes, and the two reads below take 8 each.
  if (reader.Remaining() < 16) throw CryptoError("The container ends before its length and tag");
  std::int64_t length = reader.ReadInt64();
  if (reader.ReadUInt64() != fcTag) throw CryptoHelpException("File destroyed");

  // A negative length reads no payload, as a count of chunks would.
  auto wanted = static_cast<std::size_t>(std::max<std::int64_t>(length, 0));
  auto payload = reader.ReadAtMost(wanted);
  auto stored = reader.ReadAtMost(DigestSize);
  // A stored length that is too large makes the payload read run into the digest, which then comes
  // out short, so that case ends here and not at the size check.
  if (stored.size() < DigestSize || !CheckByteArrays(stored, Digest::Sha256(payload))) {
    throw CryptoHelpException("File destroyed");
  }
  // Still needed after a matching digest: a length of -1 over an empty payload reads 0 bytes,
  // passes the digest and fails here.
  if (static_cast<std::int64_t>(payload.size()) != length) throw CryptoHelpException("File size mismatch");
  return Bytes(payload.begin(), payload.end());
}

Bytes Encryption::GenerateRandomBytes(std::size_t count) {
  Bytes bytes(count);
  if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) throw CryptoError("The random source failed");
  return bytes;
}

// Spans of different sizes compare as unequal.
bool Encryption::CheckByteArrays(std::span<const std::uint8_t> b1, std::span<const std::uint8_t> b2) {
  return std::ranges::equal(b1, b2);
}

}  // namespace Vessik::Engine
