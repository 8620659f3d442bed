/*
 * Offers one-shot MD5 and SHA-256 over a whole buffer, giving raw digest bytes that a separate
 * step can turn into hex text.
 */
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/storage/Bytes.h"

namespace Vessik::Engine {

class Digest {
 public:
  static Bytes Md5(std::span<const std::uint8_t> bytes);
  static Bytes Sha256(std::span<const std::uint8_t> bytes);
  static Bytes Sha256(std::string_view text);
  static std::string ToHex(std::span<const std::uint8_t> bytes);  // lower case
};

}  // namespace Vessik::Engine
