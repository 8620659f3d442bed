#pragma once
#include <stdexcept>
#include <string>

namespace Vessik::Engine {

// A failure of the cipher layer: a wrong key or damaged bytes (bad padding,
// a ciphertext of the wrong length), a file shorter than its header, or the
// random source failing.
class CryptoError : public std::runtime_error {
 public:
  explicit CryptoError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Vessik::Engine
