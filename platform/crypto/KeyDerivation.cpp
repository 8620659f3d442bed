/*
 * Checks the arguments, then has Nettle fill a buffer of exactly the requested length.
 */
#include "platform/crypto/KeyDerivation.h"

#include <nettle/pbkdf2.h>

#include <stdexcept>

namespace Vessik::Engine {

Bytes KeyDerivation::Pbkdf2HmacSha1(std::string_view password, std::span<const std::uint8_t> salt, int iterations,
                                    std::size_t length) {
  if (iterations < 1) throw std::invalid_argument("PBKDF2 needs at least one iteration");
  Bytes key(length);
  // An empty key needs no derivation, but an iteration count below 1 has already thrown by now,
  // even for length 0.
  if (length == 0) return key;
  pbkdf2_hmac_sha1(password.size(), reinterpret_cast<const std::uint8_t*>(password.data()), static_cast<unsigned>(iterations),
                   salt.size(), salt.data(), key.size(), key.data());
  return key;
}

}  // namespace Vessik::Engine
