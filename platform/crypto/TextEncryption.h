#pragma once
// The file-name cipher of stored assets: the asset name under two-key
// Triple-DES (ECB, PKCS#7) keyed by the MD5 of the storage password, in
// standard Base64 with every character other than letters, digits, '-' and
// '_' dropped. The filter makes names safe as file names and not reversible.
#include <string>
#include <string_view>

namespace Vessik::Engine {

class TextEncryption {
 public:
  static std::string Encrypt(std::string_view plainString, std::string_view keyStr);
  // The inverse of an unfiltered cipher text (Base64, Triple-DES, UTF-8);
  // throws CryptoError for text that is not one.
  static std::string Decrypt(std::string_view encryptedString, std::string_view keyStr);

  static std::string RemoveNonAlphanumericChars(std::string_view text);
};

}  // namespace Vessik::Engine
