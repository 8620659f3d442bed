#pragma once
#include <stdexcept>
#include <string>

namespace Vessik::Engine {

// A file of the data folder could not be read, written, renamed or synced;
// the message names the path and the system's reason.
class StorageError : public std::runtime_error {
 public:
  explicit StorageError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Vessik::Engine
