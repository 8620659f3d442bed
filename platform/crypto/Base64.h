#pragma once
// Standard Base64 (RFC 4648, with padding) over OpenSSL.
#include <span>
#include <string>
#include <string_view>

#include "platform/storage/Bytes.h"

namespace Vessik::Engine {

struct Base64 {
  static std::string Encode(std::span<const std::uint8_t> bytes);
  // Throws CryptoError for a text that is not Base64.
  static Bytes Decode(std::string_view text);
};

}  // namespace Vessik::Engine
