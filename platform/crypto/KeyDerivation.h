#pragma once
// Keys from passwords. PBKDF2 with HMAC-SHA1 comes from Nettle, which keeps
// the HMAC state across iterations and so derives a stored file's key in less
// than half of OpenSSL's time, with the same bytes.
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/storage/Bytes.h"

namespace Vessik::Engine {

class KeyDerivation {
 public:
  // `length` bytes of PBKDF2-HMAC-SHA1 of the password's bytes with `salt`;
  // `iterations` must be 1 or more.
  static Bytes Pbkdf2HmacSha1(std::string_view password, std::span<const std::uint8_t> salt, int iterations,
                              std::size_t length);
};

}  // namespace Vessik::Engine
