#pragma once
#include <stdexcept>
#include <string>

namespace Vessik::Engine {

// A container that decrypted but does not hold what it claims: "File
// destroyed" (wrong check tag, wrong or short digest) or "File size mismatch"
// (fewer payload bytes than its stored length).
class CryptoHelpException : public std::runtime_error {
 public:
  explicit CryptoHelpException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Vessik::Engine
