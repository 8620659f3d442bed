#pragma once
// The address of a model: the key it is registered under with the asset
// addressing module. An empty key addresses nothing.
#include <compare>
#include <string>

namespace Vessik::Engine::Addressing {

struct ModelReference {
  std::string key;

  bool IsEmpty() const { return key.empty(); }
  auto operator<=>(const ModelReference&) const = default;
};

}  // namespace Vessik::Engine::Addressing
